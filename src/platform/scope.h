#pragma once

#include <utility>
#include <vector>

#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/display/group.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/time/timers.h"
#include "platform/time/tweens.h"

namespace platform {

class Runtime;

/// Owns what is started through it. When the scope ends, its timers, tweens and listeners are
/// cancelled and its groups are removed, so no callback outlives what it touches.
class Scope {
 public:
  explicit Scope(Runtime& runtime) : runtime_(runtime) {}
  ~Scope();

  Runtime& runtime() const { return runtime_; }

  Handle after(Duration delay, Callback callback) { return every(delay, 1, std::move(callback)); }
  Handle every(Duration interval, int count, Callback callback);

  /// These three also end when their node is removed.
  Handle tween(const Ref<Node>& target, Tween tween);
  Handle onTouch(const Ref<Node>& node, TouchListener listener);
  Handle onCollision(const Body& body, CollisionListener listener);

  template <typename... Args>
  Handle on(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
    return tasks_.add(signal.connect(std::move(listener)));
  }

  /// Makes an empty group on top of the others in `parent`, or on top of the whole stage.
  Ref<Group> addGroup(const Ref<Group>& parent);
  Ref<Group> addStageGroup();

 private:
  Runtime& runtime_;
  TaskSet tasks_;
  std::vector<Ref<Group>> groups_;
};

}  // namespace platform
