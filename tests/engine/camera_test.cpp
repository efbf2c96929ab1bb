/*
 * Drives a level with touches and checks where the camera stands. A cameraX of 0 shows the
 * catapult half and -480 the goal half; in between, the camera follows a finger or the flying
 * hero. Changes to definition come before begin, which starts the level with them. The last test
 * needs no level and steps a Mover by hand.
 */
#include "support/level_test.h"

namespace pelko {
namespace {

using CameraTest = support::LevelTest;

TEST_F(CameraTest, OnlyALongSwipeInTheRightDirectionChangesHalves) {
  struct Swipe {
    float from;
    float to;
    float cameraAfter;
  };
  begin();
  // The swipes share one level, so each starts where the last one left the camera. A swipe needs
  // 100 units: 300 to 201 springs back, 300 to 200 changes halves. The first is long enough but
  // starts too far left to count.
  for (const auto& [from, to, cameraAfter] : {Swipe{180, 0, 0},
                                              {300, 201, 0},
                                              {300, 450, 0},
                                              {300, 200, -480},
                                              {300, 100, -480},
                                              {10, 109, -480},
                                              {10, 110, 0}}) {
    drag({from, 100}, {to, 100});
    run(1s);
    EXPECT_EQ(cameraX(), cameraAfter) << from << " to " << to;
  }
}

TEST_F(CameraTest, TheWorldFollowsTheFingerAndTheGoalHalfOffersNoAim) {
  begin();
  touch(TouchPhase::began, {400, 100});
  touch(TouchPhase::moved, {250, 100});
  EXPECT_EQ(cameraX(), -150);
  touch(TouchPhase::ended, {250, 100});
  run(1s);
  // On the catapult half this drag would launch the hero.
  drag({140, 210}, kShortPull);
  EXPECT_FALSE(hero().inAir());
}

TEST_F(CameraTest, TheLockHoldsTheGoalHalfAndIsClearForTheNextShot) {
  definition.hasCameraLock = true;
  definition.objects = {block("wall", {10, 300}, {620, 150})};
  begin();
  for (int shot = 0; shot < 2; ++shot) {
    shoot({20, 240});
    timeUntil([&] { return hero().position().x > 300; });
    const float followed = hero().position().x;
    runtime().step();
    // The camera keeps the hero at x = 240 but lags one frame, so it is compared with the place
    // before the step: a hero at 310 gives -70.
    EXPECT_EQ(cameraX(), 240 - followed);
    timeUntil([&] { return hero().position().x > 520; });
    // At 520 mere following would give about -280, so -480 shows that the lock has taken hold.
    EXPECT_EQ(cameraX(), -480);

    // It vanishes on the goal half, where the pan back would find it and set the lock again.
    awaitEndOfShot();
    hero().body().setLinearVelocity({});
    tapOn();
    awaitHero();
  }
}

TEST_F(CameraTest, AHitBeforeTheLockPansToTheGoalOnlyWhereThereIsNoLock) {
  // It keeps the hero from rolling on to the lock.
  definition.objects = {block("kerb", {10, 100}, {475, 250})};
  for (const bool hasLock : {false, true}) {
    definition.hasCameraLock = hasLock;
    begin();
    shoot(kShortPull);
    awaitEndOfShot();
    timeUntil([&] { return level()->shots().waitingForTap(); });
    run(1s);
    const float heroX = hero().position().x;
    // Within this range 240 - heroX stays between -240 and 0, so the two outcomes below cannot be
    // confused.
    ASSERT_TRUE(heroX > 240 && heroX < 480) << heroX;
    EXPECT_EQ(cameraX(), hasLock ? 240 - heroX : -480) << hasLock;
  }
}

TEST_F(CameraTest, ALaunchRightAfterASwipeLeavesTheWorldStillUnderAFinger) {
  begin();
  drag({300, 100}, {100, 100});
  run(1s);
  drag({10, 100}, {200, 100});
  // The launch follows in the very frame in which the camera is back, with no rest after the
  // swipe.
  timeUntil([&] { return cameraX() == 0; });
  shoot(kLongPull);
  // Past the goal half the camera no longer follows, and a finger must not move it either.
  timeUntil([&] { return hero().position().x > 800; });
  const float still = cameraX();
  touch(TouchPhase::began, {300, 100});
  touch(TouchPhase::moved, {200, 100});
  EXPECT_EQ(cameraX(), still);
}

TEST(MoverTest, AShuttleTurnsOnlyOnceItIsPastABound) {
  Group group;
  const Ref<Node> node = group.add<Node>();
  node->y = 4;
  Mover mover;
  mover.shuttle(node, {Axis::y, 2, 4, 2, -1});
  std::vector<float> places;
  for (int frame = 0; frame < 9; ++frame) {
    mover.animate();
    places.push_back(node->y);
  }
  // From 4 the node goes up by 2 to 6, which is past 4, so it turns and steps by -1. Exactly 2 is
  // not yet past the lower bound; only at 1 does it turn and climb by 2 again, through 3 to 5.
  EXPECT_THAT(places, testing::ElementsAre(6, 5, 4, 3, 2, 1, 3, 5, 4));
}

}  // namespace
}  // namespace pelko
