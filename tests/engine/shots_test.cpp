/*
 * Follows a shot through the whole round: the opening pan, the placing of the hero, flight, hit or
 * departure, the poof, the call to tap and the way back. Most tests time these stages one after
 * another, so each wait starts where the last one ended and their order matters. Others change
 * `definition` before the level is built, to put bodies in the way or to alter what a contact
 * means. The last ones end the level at awkward moments and check that nothing still pending goes
 * on.
 */
#include "support/level_test.h"

namespace pelko {
namespace {

using support::IsAbout;
using testing::Contains;
using testing::Not;

class ShotsTest : public support::LevelTest {
 protected:
  // Takes the hiding of the hero as the moment of the poof. It returns the time from the call, so
  // call it straight after the shot has ended.
  Duration awaitPoof() const {
    return timeUntil([this] { return !hero().node()->isVisible; });
  }
};

TEST_F(ShotsTest, TheOpeningLooksAtTheGoalThenPansAndPlacesTheHero) {
  build();
  // The camera rests on the goal at -480 and begins to move towards 0 after two seconds.
  EXPECT_THAT(timeUntil([&] { return cameraX() > -480; }), IsAbout(2000ms));
  // A pull during the pan must neither launch the hero nor delay his placing.
  drag({140, 210}, kShortPull);
  EXPECT_THAT(awaitHero(), IsAbout(1850ms));
  EXPECT_EQ(cameraX(), 0);
  EXPECT_EQ(hero().position(), (Vec2{140, 210}));
  EXPECT_THAT(heard(), Contains("voz_pelko.mp3"));
}

TEST_F(ShotsTest, AHitCostsOneLifeAndLeadsThroughThePoofToTheCallToTap) {
  begin();
  shoot(kShortPull);
  awaitEndOfShot();
  EXPECT_THAT(awaitPoof(), IsAbout(1700ms));
  // More than one thud, because the hero bounces before he lies still.
  EXPECT_THAT(heard(), Contains("ground.wav").Times(testing::Gt(1)));
  EXPECT_THAT(timeUntil([&] { return reads("TAP TO CONTINUE"); }), IsAbout(650ms));
  // The call to tap blinks: it goes out again 350 ms after it appeared, while the level still
  // waits.
  EXPECT_THAT(timeUntil([&] { return !reads("TAP TO CONTINUE"); }), IsAbout(350ms));
  EXPECT_TRUE(shows("poof.png"));
  EXPECT_EQ(cameraX(), -480);

  tapOn();
  EXPECT_THAT(awaitHero(), IsAbout(2000ms));
  EXPECT_EQ(lives(), 3);
  for (const auto& image : all<Image>()) {
    // The icon of the life just spent, at x 95, is faded to 0.3; the others stay solid.
    if (image->file != "pelkolifeicon.png") continue;
    EXPECT_EQ(image->alpha, image->x == 95 ? 0.3F : 1);
  }
}

TEST_F(ShotsTest, AContactThatReachesTheHeroBeforeItsLaunchSpendsNoLife) {
  begin();
  // This first level serves only to learn where the hero rests. The rock is then hung 60 above
  // that place and the level built anew.
  const Vec2 rest = hero().position();
  definition.objects = {
      Prop("caja1", {20, 20}, rest - Vec2{0, 60}).named("rock").withBody(kPlainBox).loose()};
  build();
  bool isHit = false;
  Scope scope(runtime());
  scope.on(level()->shop().physics.collisions, [&](const Collision& contact) {
    // Either body may be reported as self, so both orders are checked. The flag stays set once
    // raised, so a contact during the opening counts too.
    isHit |= (contact.self.myName == "rock" && contact.other.myName == kHeroName) ||
             (contact.self.myName == kHeroName && contact.other.myName == "rock");
  });
  awaitHero();
  timeUntil([&] { return isHit; });
  // Longer than the 1700 ms from a hit to its poof, so a life wrongly spent would show by now.
  run(3s);
  EXPECT_EQ(lives(), kLives);
  EXPECT_TRUE(level()->isReadyToAim());
  shoot(kShortPull);
  awaitEndOfShot();
  EXPECT_EQ(lives(), kLives - 1);
}

TEST_F(ShotsTest, TheLevelDecidesWhatEachNameMeans) {
  definition.objects = {block("wall", {10, 200}, {250, 170})};
  // The wall is ignored, so touching it does not end the shot, while the ground ends it after 100
  // ms instead of the usual 1700 ms.
  definition.shot = {
      .ignored = {"wall"}, .quickEnd = {kGroundName}, .quickEndDelay = 100ms, .thud = "wall"};
  begin();
  shoot(kShortPull);
  awaitEndOfShot();
  EXPECT_GT(hero().position().y, 250) << "It should have bounced off the wall and hit the ground";
  // The number of circles must not grow between the end of the shot and the poof.
  const std::size_t dots = all<platform::Circle>().size();
  EXPECT_THAT(awaitPoof(), IsAbout(100ms));
  EXPECT_EQ(all<platform::Circle>().size(), dots);
  // The hero met the wall, which is named as the thud but ignored, and the ground, which is not
  // the thud here. Neither makes the sound.
  EXPECT_THAT(heard(), Not(Contains("ground.wav")));
}

TEST_F(ShotsTest, LeavingTheWorldNeedsNoTapAndFourMissesLose) {
  begin();
  // As many misses as there are lives. No tap comes between them: awaitHero() alone must bring him
  // back each time.
  for (const Vec2 pull : {kLongPull, {300, 300}, kLongPull, kLongPull}) {
    awaitHero();
    shoot(pull);
    awaitEndOfShot();
    EXPECT_FALSE(shows("poof.png") || hero().node()->isVisible);
  }
  EXPECT_THAT(timeUntil([&] { return shows("youlose.png"); }), IsAbout(300ms));
}

TEST_F(ShotsTest, AHeroAtRestOnSomethingIgnoredEndsAsAHit) {
  definition.objects = {block("shelf", {200, 10}, {140, 230})};
  definition.shot.ignored = {"shelf"};
  begin();
  // A tap without a pull lets the hero go with no push, so he drops onto the shelf just below.
  tap({140, 210});
  const Duration flight = awaitEndOfShot();
  // No contact that counts ever happens here; the shot ends because the hero has come to rest, and
  // the usual delay of a hit follows.
  EXPECT_TRUE(flight > 2s && flight < 3s);
  EXPECT_THAT(awaitPoof(), IsAbout(1700ms));
}

TEST_F(ShotsTest, AHeroThatBouncesForEverEndsAfterTwentySeconds) {
  // With a bounce of 1 the hero does not settle, so neither rest nor a counted contact can end the
  // shot and the time limit has to.
  definition.objects = {block("drum", {200, 10}, {140, 260}).withBody({.bounce = 1})};
  definition.shot.ignored = {"drum"};
  begin();
  tap({140, 210});
  EXPECT_THAT(awaitEndOfShot(), IsAbout(20s));
}

TEST_F(ShotsTest, AHeroThatFallsBelowTheStageHasLeftTheWorld) {
  definition.hasGround = false;
  begin();
  tap({140, 210});
  // 320 is the lower edge of the stage; the shot ends two seconds after he has passed it.
  timeUntil([&] { return hero().position().y > 320; });
  EXPECT_THAT(awaitEndOfShot(), IsAbout(2s));
  EXPECT_THAT(awaitHero(), IsAbout(1300ms));
}

TEST_F(ShotsTest, CoinsCountOnceAndOnlyForTheHero) {
  putInReach(2, false);
  definition.coins[2] = {900, 200};
  // The loose box falls through the third coin, which must stay uncounted because the box is not
  // the hero.
  definition.objects = {block("box", {20, 20}, {900, 100}).loose()};
  begin();
  shoot(kShortPull);
  timeUntil([&] { return reads("SCORE : 10,000"); });
  EXPECT_THAT(heard(), Contains("ball.wav").Times(2));
  EXPECT_THAT(timeUntil([&] { return !reads("+5,000"); }), IsAbout(500ms));
  tapOn();
  awaitHero();
  // The same pull again, along the same path: the two coins already taken must add nothing to the
  // 10,000.
  shoot(kShortPull);
  awaitPoof();
  EXPECT_EQ(level()->score(), 10000);
}

TEST_F(ShotsTest, ACoinTouchedInTheStepThatEndsTheLevelCountsNoMore) {
  LevelContext* context = nullptr;
  // An entry that places nothing and only catches the context of the level being built, through
  // which the test can end the level itself.
  definition.objects = {[&](LevelContext& level) { context = &level; }};
  putInReach(1, false);
  begin();
  Scope scope(runtime());
  // Added after begin(), because it listens to the physics of the level just built. Ending the
  // level from within the contact puts the coin and the end into one step.
  scope.on(level()->shop().physics.collisions, [&](const Collision& contact) {
    if (contact.self.myName == kCoinName || contact.other.myName == kCoinName) {
      context->showResults(Outcome::lost);
    }
  });
  shoot(kShortPull);
  timeUntil([&] { return level()->results().has_value(); });
  runtime().step();
  EXPECT_FALSE(reads("+5,000"));
  run(1s);
  EXPECT_EQ(level()->score(), 0);
  EXPECT_EQ(level()->collectibles().coinsCollected(), 0);
  EXPECT_THAT(heard(), Not(Contains("ball.wav")));
}

TEST_F(ShotsTest, ATapDoesNothingInFlightButClaimsATakenPieceAtOnce) {
  putInReach(0, true);
  begin();
  shoot(kShortPull);
  // The piece has not been taken yet, so this tap must not call up the results.
  tap({100, 100});
  timeUntil([&] { return reads("+20,000"); });
  EXPECT_FALSE(level()->results());
  // Once the piece is taken a tap wins at once, without waiting for the call to tap.
  tap({100, 100});
  EXPECT_TRUE(shows("youwin.png"));
}

TEST_F(ShotsTest, ATapRightAfterTheLastShotHasReachedThePieceWins) {
  putInReach(0, true);
  begin();
  while (lives() > 1) {
    // This pull leaves the world, so it costs a life and needs no tap afterwards.
    shoot({300, 300});
    awaitHero();
  }
  shoot(kShortPull);
  awaitContactWithPiece();
  tap({100, 100});
  run(1s);
  EXPECT_TRUE(shows("youwin.png"));
  // The 20,000 of the piece alone: the last life is spent, so there is no bonus.
  EXPECT_EQ(level()->score(), 20000);
}

TEST_F(ShotsTest, NothingPendingBringsPlayBackOnceALevelHasEndedAtOnce) {
  LevelContext* context = nullptr;
  definition.objects = {[&](LevelContext& level) { context = &level; }};
  // Every third frame of a whole round: opening, flight, tumble, poof, prompt, pan and placing.
  for (int frames = 0; frames < 330; frames += 3) {
    build();
    playtest::Playthrough play(*this, {4, {{0, 60, 230}, {100, 60, 230}}});
    for (int frame = 0; frame < frames; ++frame) play.step();
    ASSERT_TRUE(context->showResults(Outcome::lost));
    // The first outcome stands; a second call is refused and must not add another panel.
    EXPECT_FALSE(context->showResults(Outcome::won));
    // A hero in flight is frozen under the panel, but one that is gone is not put back.
    const bool wasShown = hero().node()->isVisible;
    // Forgets the voice if it was heard before the end, so the check below concerns later sounds
    // only.
    heard();
    // Twenty looks of 200 ms make four seconds, a little more than a whole opening takes.
    for (int look = 0; look < 20; ++look) {
      run(200ms);
      ASSERT_FALSE(level()->isReadyToAim() || level()->shots().waitingForTap() ||
                   reads("TAP TO CONTINUE") || button("PauseButton") ||
                   (hero().node()->isVisible && !wasShown))
          << "Ended at frame " << frames;
    }
    ASSERT_THAT(heard(), Not(Contains("voz_pelko.mp3"))) << "Ended at frame " << frames;
    ASSERT_EQ(placesOf("tablon.png").size(), 1U);
  }
}

}  // namespace
}  // namespace pelko
