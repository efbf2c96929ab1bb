/*
 * Pulls the catapult by touch and checks the aim zone, the hero's place, the launch speed, the
 * band and the trail. The tests set definition first and then call begin, so each layout gets a
 * fresh level. Most expectations are exact positions in stage units, for both the plain and the
 * raised catapult. An aim lives on when its touch is cancelled, which one test relies on.
 */
#include "support/level_test.h"

namespace pelko {
namespace {

using testing::ElementsAre;

class CatapultTest : public support::LevelTest {
 protected:
  bool startsAim(Vec2 point) {
    begin();
    touch(TouchPhase::began, point);
    // The orb is on show only during an aim, so it serves as the sign of one.
    const bool isAiming = shows("orb.png");
    touch(TouchPhase::cancelled, point);
    return isAiming;
  }

  std::vector<Vec2> bandPoints() const {
    std::vector<Vec2> points;
    for (const auto& line : all<platform::Line>()) {
      // A line's end is relative to its position, so the sum gives the point on the stage. Each
      // line adds two points, in this order.
      points.insert(points.end(), {line->position(), line->position() + line->end});
    }
    return points;
  }
};

TEST_F(CatapultTest, AnAimStartsStrictlyInsideTheZone) {
  for (const Vec2 inside : {Vec2{131, 196}, {189, 224}}) EXPECT_TRUE(startsAim(inside));
  // The zone runs from 130 to 190 across and from 195 to 225 down. Points on its border do not
  // count, while (131, 196) does.
  for (const Vec2 edge : {Vec2{130, 210}, {190, 210}, {150, 195}, {150, 225}}) {
    EXPECT_FALSE(startsAim(edge));
  }
  definition.catapult = kRaisedCatapult;
  EXPECT_TRUE(startsAim({150, 131}));
  EXPECT_FALSE(startsAim({150, 200}));
}

TEST_F(CatapultTest, TheForceKeepsGrowingWhereTheHeroHasStopped) {
  struct Pull {
    Vec2 finger;
    Vec2 held;
    float speed;
  };
  // The hero hangs 50 to the right of the finger but no further left than x = 80. A finger at 47
  // holds him at 97; at 0 he would be at 50 and stops at 80. The speed still rises from 398 to
  // 637, so it depends on the finger and not on the hero.
  for (const auto& [finger, held, speed] :
       {Pull{{47, 200}, {97, 200}, 398}, {{0, 200}, {80, 200}, 637}}) {
    begin();
    touch(TouchPhase::began, {140, 210});
    touch(TouchPhase::moved, finger);
    EXPECT_EQ(hero().position(), held);
    touch(TouchPhase::ended, finger);
    EXPECT_NEAR(hero().body().linearVelocity().x, speed, 1);
    EXPECT_THAT(heard(), ElementsAre("grito_pelko.mp3", "boing03.wav"));
    EXPECT_TRUE(bandPoints().empty());
    EXPECT_FALSE(shows("orb.png") || button("PauseButton"));
  }
}

TEST_F(CatapultTest, TheRaisedCatapultMirrorsItsBand) {
  definition.catapult = kRaisedCatapult;
  begin();
  EXPECT_EQ(hero().position(), (Vec2{140, 175}));
  touch(TouchPhase::began, {150, 185});
  touch(TouchPhase::moved, {131, 237});
  EXPECT_EQ(
      bandPoints(),
      std::vector<Vec2>({{150, 170}, {131, 209}, {125, 180}, {131, 209}, {126, 211}, {134, 213}}));
  touch(TouchPhase::moved, {133, 195});
  EXPECT_EQ(
      bandPoints(),
      std::vector<Vec2>({{150, 170}, {153, 180}, {125, 180}, {153, 180}, {153, 176}, {155, 184}}));
  touch(TouchPhase::moved, {400, 310});
  // This finger is far outside, so the hero stops at the corner of his range.
  EXPECT_EQ(hero().position(), (Vec2{200, 210}));
}

TEST_F(CatapultTest, TheReleaseAreaIsWhereTheFingerHoldsTheHeroInsideItsPullRange) {
  for (const CatapultDefinition& catapult : {CatapultDefinition{}, kRaisedCatapult}) {
    definition.catapult = catapult;
    const Rect area = releaseArea(catapult);
    const Rect& range = catapult.pullRange;
    begin();
    touch(TouchPhase::began, hero().position());
    // The release area is measured in finger positions and the pull range in hero positions, so
    // corner must map to corner and centre to centre.
    touch(TouchPhase::moved, {area.left, area.top});
    EXPECT_EQ(hero().position(), (Vec2{range.left, range.top}));
    touch(TouchPhase::moved, {area.right, area.bottom});
    EXPECT_EQ(hero().position(), (Vec2{range.right, range.bottom}));
    touch(TouchPhase::moved, area.centre());
    EXPECT_EQ(hero().position(), range.centre());
    touch(TouchPhase::cancelled, area.centre());
  }
}

TEST_F(CatapultTest, AnAimThatLostItsFingerIsFiredByTheNextTouch) {
  ASSERT_TRUE(startsAim({140, 210}));
  // The aim from startsAim is still open although its touch was cancelled. This drag begins at
  // (50, 50), outside the zone, and could not start an aim itself, yet letting go fires the hero.
  drag({50, 50}, kShortPull);
  EXPECT_TRUE(hero().inAir());
}

TEST_F(CatapultTest, TheTrailAlternatesItsDotsAndStaysUntilTheNextLaunch) {
  definition.shot.trail = kShortBoldTrail;
  begin();
  shoot(kShortPull);
  tapOn();
  awaitHero();
  const auto dots = all<platform::Circle>();
  // The count is asserted first because the next lines index into the list.
  ASSERT_EQ(dots.size(), 50U);
  EXPECT_EQ(dots[0]->radius, 3.5);
  EXPECT_EQ(dots[1]->radius, 2.5);
  shoot(kShortPull);
  // The check comes right after the launch, before the new shot has drawn a dot of its own.
  EXPECT_TRUE(all<platform::Circle>().empty());
}

}  // namespace
}  // namespace pelko
