/*
 * Turns parameter records into tweens and starts them in the library's scope. Both moves share
 * tweenOf, which leaves x and y unset, so a rotation gives no position.
 */
#include <utility>

#include "helperlib/library.h"
#include "helperlib/making.h"

namespace helper {
namespace {

template <typename Params>
platform::Tween tweenOf(const Params& params, float rotation) {
  return {.xScale = params.scaleByX,
          .yScale = params.scaleByY,
          .rotation = rotation,
          .alpha = params.alpha,
          .time = params.effectTime,
          .easing = params.transitionType,
          .onComplete = params.onCompleteDo};
}

}  // namespace

Ref<Node> Library::moveObjectTo(const MoveParams& params) {
  platform::Tween tween = tweenOf(params, params.rotation);
  const Vec2 goal = positionOf(params, runtime_);
  tween.x = goal.x;
  tween.y = goal.y;
  scope_.tween(params.target, std::move(tween));
  return params.target;
}

// Scale and alpha are tweened too: a record with only an angle of 90 also brings both scales and
// alpha to 1.
Ref<Node> Library::rotateToAngle(const RotateParams& params) {
  scope_.tween(params.target, tweenOf(params, params.angle));
  return params.target;
}

}  // namespace helper
