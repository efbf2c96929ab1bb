/*
 * Moves the world group sideways to show either the catapult's half or the goal's. It follows the
 * hero in flight, pans on request and lets the player swipe between the halves. The world's x runs
 * from the right side's value, the lowest, up to the left side's. Placing a hero releases the
 * flight lock and allows swipes again.
 */
#include "engine/camera.h"

#include <algorithm>
#include <utility>

namespace pelko {
namespace {

/// On the catapult's half, touches up to here belong to the aim.
constexpr float kSwipeZoneLeft = 180;
constexpr float kSwipeTravel = 100;

}  // namespace

Camera::Camera(Workshop& shop)
    : scope_(shop.scope), world_(shop.layers.worldGroup), hasLock_(shop.definition.hasCameraLock) {
  world_->x = xOf(Side::right);
}

void Camera::follow(float heroX) {
  // Within half a stage of either end the world stays put, as centring the hero there would show
  // what lies beyond it.
  if (heroX <= kStageCentre.x || heroX >= kWorldSize.width - kStageCentre.x) return;
  // Once set, the lock holds the goal half in view even if the hero bounces back. Without it, a
  // hero at 300 puts the world at 240 - 300 = -60.
  if (hasLock_ && heroX >= kStageSize.width) cameraLocked_ = true;
  world_->x = cameraLocked_ ? xOf(Side::right) : kStageCentre.x - heroX;
}

void Camera::panToGoal() {
  if (hasLock_ || world_->x <= xOf(Side::right)) return;
  panTween_ = scope_.tween(world_, {.x = xOf(Side::right), .time = 500ms});
}

// If the catapult is already in view, the callback runs before this returns; otherwise it runs
// when the pan ends.
void Camera::panToCatapult(Callback onArrival) {
  panTween_.cancel();
  if (world_->x >= xOf(Side::left)) {
    onArrival();
    return;
  }
  panTween_ = scope_.tween(world_, {.x = xOf(Side::left),
                                    .time = 1000ms,
                                    .easing = platform::Easing::inOutExpo,
                                    .onComplete = std::move(onArrival)});
}

void Camera::onHeroPlaced() {
  canSwipe_ = true;
  // Not before the pan back: the vanished hero still lies on the goal half and would lock it again.
  cameraLocked_ = false;
}

bool Camera::canMoveWorld(const TouchEvent& touch) const {
  return canSwipe_ && (cameraSide_ == Side::right || touch.start.x > kSwipeZoneLeft);
}

void Camera::drag(const TouchEvent& touch) const {
  if (!canMoveWorld(touch)) return;
  // Counted from the side's resting place, not from the world's present x, so repeated events of
  // one touch do not add up.
  world_->x = std::clamp(xOf(cameraSide_) + touch.position.x - touch.start.x, xOf(Side::right),
                         xOf(Side::left));
}

void Camera::endSwipe(const TouchEvent& touch) {
  const Side otherSide = cameraSide_ == Side::left ? Side::right : Side::left;
  const float rightwards = touch.position.x - touch.start.x;
  // Positive towards the other half: on the catapult's half, a touch from 400 to 280 has a travel
  // of 120, enough to change sides.
  const float travel = otherSide == Side::left ? rightwards : -rightwards;
  // A drag the wrong way has been clamped to the present side, so there is nothing to undo.
  if (!canMoveWorld(touch) || travel <= 0) return;

  // Swipes stay blocked until the world comes to rest, and for 200 ms more after a change of side.
  // The side itself changes only on arrival.
  canSwipe_ = false;
  swipeTween_.cancel();
  const auto allowSwipes = [this] { canSwipe_ = true; };
  const auto arrive = [=, this] {
    cameraSide_ = otherSide;
    swipePause_ = scope_.after(200ms, allowSwipes);
  };
  swipeTween_ =
      travel >= kSwipeTravel
          ? scope_.tween(world_, {.x = xOf(otherSide), .time = 700ms, .onComplete = arrive})
          : scope_.tween(world_, {.x = xOf(cameraSide_), .time = 100ms, .onComplete = allowSwipes});
}

}  // namespace pelko
