/*
 * Feeds drags and single touches on a plank to getSwipe() and checks the swipe it names, the
 * distances and positions it keeps in the library, and the focus.
 */
#include "helperlib/fixture.h"

namespace helper {
namespace {

class HelperSwipeTest : public LibraryTest {
 protected:
  HelperSwipeTest() {
    scope.onTouch(object.node,
                  [this](const TouchEvent& event) { return library.getSwipe(object, event); });
  }

  SwipeTarget object{newPlank()};
  platform::Scope scope{runtime};
};

TEST_F(HelperSwipeTest, NamesTheDragWhereverItEnds) {
  // Drags start at (100, 100). Moving left by 70 is named right and the reverse, so names don't
  // follow the finger. A distance of 40 is too short. The vertical one goes first: 100 across and
  // 41 up is still up.
  const std::pair<Vec2, SwipeEvent> cases[] = {
      {{30, 110}, SwipeEvent::right}, {{170, 95}, SwipeEvent::left},
      {{140, 140}, SwipeEvent::none}, {{110, 40}, SwipeEvent::up},
      {{110, 160}, SwipeEvent::down}, {{60, 60}, SwipeEvent::none},
      {{40, 170}, SwipeEvent::down},  {{200, 59}, SwipeEvent::up}};
  for (const auto& [end, swipe] : cases) {
    drag({100, 100}, end);
    EXPECT_EQ(object.swipeEvent, swipe) << testing::PrintToString(end);
    EXPECT_EQ(library.dragXDistance, end.x - 100);
    EXPECT_EQ(library.dragYDistance, end.y - 100);
  }
}

TEST_F(HelperSwipeTest, HoldsTheFocusUntilACancelThatIsNoSwipe) {
  // Leaves a swipe behind, so that the next touch has something to reset.
  drag({100, 100}, {100, 200});
  touch(TouchPhase::began, {90, 100});
  EXPECT_EQ(object.swipeEvent, SwipeEvent::none);
  touch(TouchPhase::moved, {400, 300});
  EXPECT_TRUE(object.isFocus);
  EXPECT_EQ(std::tuple(library.startXPos, library.startYPos, library.prevXPos, library.prevYPos),
            std::tuple(90, 100, 400, 300));

  // The distance of 10 - 90 = -80 would be long enough, but a cancel names no swipe. It updates
  // the distance and leaves the previous position alone.
  touch(TouchPhase::cancelled, {10, 20});
  EXPECT_EQ(object.swipeEvent, SwipeEvent::none);
  EXPECT_EQ(library.dragXDistance, -80);
  EXPECT_EQ(library.prevXPos, 400);
  EXPECT_FALSE(object.isFocus);
  EXPECT_FALSE(runtime.touches.focus());
}

TEST_F(HelperSwipeTest, IgnoresATouchThatBeganElsewhere) {
  EXPECT_TRUE(library.getSwipe(object, {TouchPhase::moved, {100, 100}}));
  EXPECT_TRUE(library.getSwipe(object, {TouchPhase::ended, {100, 100}}));
  EXPECT_FALSE(library.prevXPos || library.dragXDistance);
}

}  // namespace
}  // namespace helper
