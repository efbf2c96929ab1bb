/*
 * Moves node properties from the values they had at the start towards a tween's goals. `start`
 * records the six values, and `update` blends each one that has a goal by the share of time gone,
 * then ends the tween. Both go through one table of member pointers, so an index means the same
 * property in each.
 */
#include "platform/time/tweens.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

struct Property {
  float Node::*value;
  std::optional<float> Tween::*goal;
};

// A new property needs a row here and a higher kPropertyCount; the assertion in `start` catches a
// mismatch.
constexpr std::array kProperties = {
    Property{&Node::x, &Tween::x},
    Property{&Node::y, &Tween::y},
    Property{&Node::xScale, &Tween::xScale},
    Property{&Node::yScale, &Tween::yScale},
    Property{&Node::rotation, &Tween::rotation},
    Property{&Node::alpha, &Tween::alpha},
};

// Progress 0 is returned as it is, because the curve would give 2^-10 / 2, about 0.0005, and not
// 0. It is slow at both ends: 0.25 gives about 0.016, 0.5 gives 0.5 and 0.75 gives about 0.984.
float ease(Easing easing, float progress) {
  if (easing == Easing::linear || progress <= 0) return progress;
  return progress < 0.5F ? std::exp2(20 * progress - 10) / 2
                         : 1 - std::exp2(10 - 20 * progress) / 2;
}

}  // namespace

Handle Tweens::start(const Ref<Node>& target, Tween tween) {
  static_assert(kProperties.size() == kPropertyCount);
  Running running{{}, target, std::move(tween), clock_.now(), {}};
  for (std::size_t i = 0; i < kPropertyCount; ++i)
    running.from[i] = (*target).*kProperties[i].value;
  return target->tie(running_.add(std::move(running)));
}

void Tweens::cancelAllOf(const Ref<Node>& target) {
  running_.forEach([&](Running& running) {
    if (running.target == target) running.isActive = false;
  });
}

void Tweens::update() {
  running_.forEach([this](Running& running) {
    const Tween& tween = running.tween;
    const Duration elapsed = clock_.now() - running.startTime;
    const bool isComplete = elapsed >= tween.time;
    // A finished tween takes exactly 1, so it lands on its goal however late the frame is, and a
    // tween of no length never divides by zero.
    const float share =
        isComplete ? 1 : ease(tween.easing, std::chrono::duration<float>(elapsed) / tween.time);

    for (std::size_t i = 0; i < kPropertyCount; ++i) {
      if (const auto& goal = tween.*kProperties[i].goal) {
        (*running.target).*kProperties[i].value = std::lerp(running.from[i], *goal, share);
      }
    }
    if (!isComplete) return;
    // Cleared before the callback, which therefore finds this tween already ended.
    running.isActive = false;
    if (tween.onComplete) tween.onComplete();
  });
}

}  // namespace platform
