#pragma once

#include <array>
#include <optional>

#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/display/node.h"
#include "platform/time/clock.h"

namespace platform {

enum class Easing { linear, inOutExpo };

/// Where a tween takes its node. A property that is left out is not touched.
struct Tween {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> xScale;
  std::optional<float> yScale;
  std::optional<float> rotation;
  std::optional<float> alpha;
  Duration time{};
  Easing easing = Easing::linear;
  Callback onComplete;
};

class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  /// Starts from the node's present values. The tween ends without completing if the node goes.
  Handle start(const Ref<Node>& target, Tween tween);

  /// Cancels every tween of the node, whoever started it.
  void cancelAllOf(const Ref<Node>& target);

  /// Writes this frame's values. Where two tweens write one property, the later one wins.
  void update();

 private:
  static constexpr std::size_t kPropertyCount = 6;

  struct Running : Task {
    Ref<Node> target;
    Tween tween;
    Duration startTime;
    std::array<float, kPropertyCount> from;
  };

  const Clock& clock_;
  TaskList<Running> running_;
};

}  // namespace platform
