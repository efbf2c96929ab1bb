/*
 * Runs tweens on a node and reads its values part way and after the end, to pin down their
 * arithmetic, their rank over frame listeners and their cancelling.
 */
#include "platform/stage_test.h"

namespace platform {
namespace {

using TweensTest = StageTest;

TEST_F(TweensTest, MoveOnlyWhatTheyNameAndCompleteOnceOnTheGoal) {
  group->moveTo({10, 7});
  scope.tween(group, {.x = 110, .alpha = 0, .time = 400ms, .onComplete = note("done")});
  run(100ms);
  // A quarter of the time has passed: x is 10 + 100 * 0.25 = 35, and y, which the tween does not
  // name, keeps its 7.
  EXPECT_EQ(group->position(), (Vec2{35, 7}));
  EXPECT_FLOAT_EQ(group->alpha, 0.75);
  EXPECT_THAT(happened, IsEmpty());
  run(1s);
  EXPECT_EQ(group->x, 110);
  EXPECT_THAT(happened, ElementsAre("done"));
}

TEST_F(TweensTest, InOutExpoStartsAndEndsSlowly) {
  scope.tween(group, {.x = 100, .time = 400ms, .easing = Easing::inOutExpo});
  // The first quarter covers 0.5 * 2^-5 = 0.015625 of the way, and the third mirrors it.
  for (const float expected : {1.5625F, 50.0F, 98.4375F, 100.0F}) {
    run(100ms);
    EXPECT_NEAR(group->x, expected, 0.01);
  }
}

TEST_F(TweensTest, WinOverListenersAndTheLaterOverTheEarlier) {
  scope.tween(group, {.x = -100, .time = 200ms});
  scope.tween(group, {.x = 100, .time = 200ms});
  scope.on(runtime.enterFrame, [&] { group->x = 7; });
  run(100ms);
  // Halfway along the later tween; the earlier would give -50 and the listener 7.
  EXPECT_EQ(group->x, 50);
}

TEST_F(TweensTest, ACancelledOneStaysWhereItIsAndNeverCompletes) {
  const Ref<Node> other = group->add<Node>();
  scope.tween(group, {.x = 100, .time = 200ms, .onComplete = note("cancelled")});
  scope.tween(other, {.x = 100, .time = 200ms, .onComplete = note("other")});
  run(100ms);
  runtime.tweens.cancelAllOf(group);
  run(1s);
  EXPECT_EQ(group->x, 50);
  EXPECT_THAT(happened, ElementsAre("other"));
}

}  // namespace
}  // namespace platform
