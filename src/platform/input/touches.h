#pragma once

#include <functional>
#include <optional>

#include "platform/core/signal.h"
#include "platform/display/node.h"

namespace platform {

enum class TouchPhase { began, moved, ended, cancelled };

/// Both points are in stage coordinates.
struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  Vec2 position;
  Vec2 start;

  /// Whether this is the last event of its touch.
  bool isLifted() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Returns whether it has handled the event, which then goes no further.
using TouchListener = std::function<bool(const TouchEvent&)>;

/// Delivers the events of one finger: to the node that has the focus, or else to the shown nodes
/// under the finger from the top down, and, if none handles it, to `unhandled`.
class Touches {
 public:
  Signal<const TouchEvent&> unhandled;

  Handle listen(const Ref<Node>& node, TouchListener listener);

  /// Sends every event to this node, wherever the finger is, until released or removed. A new
  /// touch takes the focus from a node that has no listener left to release it.
  void setFocus(const Ref<Node>& node) { focus_ = node; }
  void releaseFocus() { focus_ = {}; }
  const Ref<Node>& focus() const { return focus_; }

  /// Phases that no finger could produce, such as a move with no finger down, are dropped.
  void deliver(TouchPhase phase, Vec2 position);

 private:
  struct Target : Task {
    Ref<Node> node;
    TouchListener listener;
  };

  void releaseUnheardFocus();
  bool offerToNodes(const TouchEvent& event);

  TaskList<Target> targets_;
  Ref<Node> focus_;
  std::optional<Vec2> start_;
};

}  // namespace platform
