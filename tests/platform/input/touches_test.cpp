/*
 * Touches are sent at fixed points to overlapping rectangles and to a button, and the names noted
 * by their listeners show who received them. A touch goes to the focus first if there is one, then
 * down from the topmost node until a listener returns true, and at last to the unhandled
 * listeners.
 */
#include "platform/display/shapes.h"
#include "platform/input/button.h"
#include "platform/stage_test.h"

namespace platform {
namespace {

constexpr Vec2 kInside = {50, 50};
constexpr Vec2 kOutside = {300, 300};

class TouchesTest : public StageTest {
 protected:
  TouchesTest() {
    scope.on(runtime.touches.unhandled, [this](const TouchEvent&) { note("unhandled")(); });
  }

  // Adds a white square over 0..100 in its parent, above what was added before. Its listener notes
  // the name and returns `handles`, which decides whether the touch goes on to what lies below.
  Ref<Node> addTarget(const Ref<Group>& parent, const std::string& name, bool handles) {
    Ref<Node> node = parent->add<Rectangle>(Rect{0, 0, 100, 100}, kWhite);
    scope.onTouch(node, [this, name, handles](const TouchEvent&) {
      note(name)();
      return handles;
    });
    return node;
  }
};

TEST_F(TouchesTest, GoDownThroughTheShownNodesUntilOneHandlesThem) {
  addTarget(group, "covered", true);
  const Ref<Group> lower = group->add<Group>();
  addTarget(group, "top", false);
  addTarget(lower, "lower", true);
  addTarget(group, "hidden", true)->isVisible = false;
  addTarget(group, "transparent", true)->alpha = 0;
  const Ref<Group> scrolled = group->add<Group>();
  scrolled->x = 200;
  addTarget(scrolled, "scrolled", true);

  // At 50,50 "top" declines and "lower" accepts, so "covered" is never asked; the hidden and the
  // transparent squares are passed over. The group moved by 200 covers 200..300, so 250,50 hits
  // it.
  touch(TouchPhase::began, kInside);
  touch(TouchPhase::moved, {250, 50});
  touch(TouchPhase::ended, kOutside);
  EXPECT_THAT(happened, ElementsAre("top", "lower", "scrolled", "unhandled"));
}

TEST_F(TouchesTest, TheFocusTakesThemAnywhereUntilItsNodeIsRemoved) {
  const Ref<Node> node = addTarget(group, "focused", true);
  runtime.touches.setFocus(node);
  touch(TouchPhase::began, kOutside);
  // The focus goes with its node, so the end of the touch finds nobody.
  node->remove();
  touch(TouchPhase::ended, kOutside);
  EXPECT_THAT(happened, ElementsAre("focused", "unhandled"));
}

TEST_F(TouchesTest, AFocusWhoseListenerHasEndedDoesNotLockTheScreen) {
  addTarget(group, "below", true);
  const Ref<Node> node = group->add<Rectangle>(Rect{0, 0, 100, 100}, kWhite);
  const Handle listener = scope.onTouch(node, [](const TouchEvent&) { return true; });
  // The focus is set while the listener still lives and is left without one afterwards; the touch
  // must then go on to the square below.
  runtime.touches.setFocus(node);
  listener.cancel();
  touch(TouchPhase::began, kInside);
  EXPECT_THAT(happened, ElementsAre("below"));
}

TEST_F(TouchesTest, KeepTheirStartAndDropWhatNoFingerCouldDo) {
  std::vector<Vec2> starts;
  scope.on(runtime.touches.unhandled, [&](const TouchEvent& e) { starts.push_back(e.start); });
  // Two of these five are reported: the first began and the cancelled, both with the start at
  // kInside. The move has no finger down, the second began comes while one is, and the end follows
  // a touch already cancelled.
  touch(TouchPhase::moved, kOutside);
  touch(TouchPhase::began, kInside);
  touch(TouchPhase::began, kOutside);
  touch(TouchPhase::cancelled, kOutside);
  touch(TouchPhase::ended, kOutside);
  EXPECT_THAT(starts, ElementsAre(kInside, kInside));
}

class ButtonTest : public StageTest {
 protected:
  Ref<Button> button = addButton(scope, group,
                                 {.image = "up.png",
                                  .overImage = "down.png",
                                  .size = {40, 40},
                                  .at = kInside,
                                  .onPress = note("press"),
                                  .onRelease = note("release")});
};

TEST_F(ButtonTest, LooksPressedOnlyUnderTheFingerThatPressedIt) {
  touch(TouchPhase::began, kInside);
  EXPECT_EQ(button->file, "down.png");
  // The button goes on receiving the finger outside its bounds, which lets the picture change back
  // when the finger returns. Coming back is no second press.
  touch(TouchPhase::moved, kOutside);
  EXPECT_EQ(button->file, "up.png");
  touch(TouchPhase::moved, kInside);
  EXPECT_EQ(button->file, "down.png");
  touch(TouchPhase::ended, kInside);
  EXPECT_EQ(button->file, "up.png");
  EXPECT_THAT(happened, ElementsAre("press", "release"));
  // A focus left behind would send the next touches to this button wherever they fall.
  EXPECT_FALSE(runtime.touches.focus());
}

TEST_F(ButtonTest, IsNotReleasedByATouchThatStraysIsCancelledOrFindsItInactive) {
  // A drag that begins outside never presses. The one that leaves, the cancelled one and the one
  // ended while inactive each press without a release, which makes three; the last tap finds the
  // button inactive and adds none.
  drag(kOutside, kInside);
  drag(kInside, kOutside);
  touch(TouchPhase::began, kInside);
  touch(TouchPhase::cancelled, kInside);
  touch(TouchPhase::began, kInside);
  button->isActive = false;
  touch(TouchPhase::ended, kInside);
  tap(kInside);
  EXPECT_THAT(happened, ElementsAre("press", "press", "press"));
  EXPECT_EQ(button->file, "up.png");
}

}  // namespace
}  // namespace platform
