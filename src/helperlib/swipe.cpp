/*
 * Follows one touch through its phases and names the swipe when it ends. The start position is
 * kept in the library, not in the target, so a new touch on any target overwrites it.
 */
#include "helperlib/library.h"

namespace helper {
namespace {

/// A swipe goes further than this.
constexpr float kLongestTap = 40;

// Vertical movement is tested first: a drag of (-200, 50) gives down, not right. Exactly 40 is
// still no swipe.
SwipeEvent swipeOf(Vec2 drag) {
  if (drag.y < -kLongestTap) return SwipeEvent::up;
  if (drag.y > kLongestTap) return SwipeEvent::down;
  if (drag.x < -kLongestTap) return SwipeEvent::right;
  if (drag.x > kLongestTap) return SwipeEvent::left;
  return SwipeEvent::none;
}

}  // namespace

bool Library::getSwipe(SwipeTarget& object, const TouchEvent& event) {
  const auto [x, y] = event.position;
  if (event.phase == TouchPhase::began) {
    runtime_.touches.setFocus(object.node);
    object.isFocus = true;
    object.swipeEvent = SwipeEvent::none;
    startXPos = prevXPos = x;
    startYPos = prevYPos = y;
  } else if (object.isFocus && event.phase == TouchPhase::moved) {
    prevXPos = x;
    prevYPos = y;
  } else if (object.isFocus) {
    const Vec2 drag = {x - startXPos.value_or(x), y - startYPos.value_or(y)};
    dragXDistance = drag.x;
    dragYDistance = drag.y;
    // A cancelled touch leaves its distances behind but counts as no swipe.
    object.swipeEvent = event.phase == TouchPhase::ended ? swipeOf(drag) : SwipeEvent::none;
    runtime_.touches.releaseFocus();
    object.isFocus = false;
  }
  return true;
}

}  // namespace helper
