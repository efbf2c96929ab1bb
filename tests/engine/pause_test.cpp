/*
 * Tests what a pause holds still and what goes on, and how the pause menu opens, switches settings
 * and is left. Tests that need a special level change `definition` first, because begin() and
 * build() make the level from it. The menu is reached either by its button or by a suspend event,
 * and both lead to the same panel, pause_back.png.
 */
#include "support/level_test.h"

namespace pelko {
namespace {

using platform::SystemEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class PauseTest : public support::LevelTest {
 protected:
  // Posts the event and then steps once, so that the level has dealt with it before the caller
  // looks.
  void suspend() const {
    runtime().post(SystemEvent::applicationSuspend);
    runtime().step();
  }
};

TEST_F(PauseTest, APauseHoldsPhysicsAndArrowButNotTheMover) {
  definition.hasGround = false;
  definition.arrow.legsAfterResume = BobLegs{70, 80};
  definition.objects = {block("falling", {9, 9}, {600, 0}).loose(),
                        block("wheel", {9, 9}, {700, 0}).turning(2)};
  begin();
  press("PauseButton");
  // Taken after the pause began, so that movement before it cannot blur the comparisons.
  const float fallen = named("falling")->y;
  const float turned = named("wheel")->rotation;
  const auto arrow = placesOf("flecha2.png");
  shoot(kShortPull);
  run(900ms);
  EXPECT_FALSE(hero().inAir());
  EXPECT_EQ(named("falling")->y, fallen);
  EXPECT_EQ(placesOf("flecha2.png"), arrow);
  // The 60 degrees are 30 turns of 2: 27 frames in 900 ms at 30 frames a second, the rest during
  // the attempted shot.
  EXPECT_EQ(named("wheel")->rotation, turned + 60);

  press("ResumeButton");
  run(400ms);
  EXPECT_FALSE(shows("pause_back.png"));
  EXPECT_GT(named("falling")->y, fallen);
  EXPECT_THAT(placesOf("flecha2.png"), ElementsAre(Vec2{860, 70}));
}

TEST_F(PauseTest, SuspendingPausesSilentlyAndOnlyWhileTheHeroWaits) {
  build();
  suspend();
  EXPECT_FALSE(shows("pause_back.png"));
  awaitHero();
  // Reading heard() also empties it, so the empty list expected below speaks for the pause alone.
  heard();
  suspend();
  // The second event meets a level that is already paused and must not lay a second panel over the
  // first.
  suspend();
  EXPECT_EQ(placesOf("pause_back.png").size(), 1U);
  EXPECT_THAT(heard(), IsEmpty());
  press("ResumeButton");
  shoot(kShortPull);
  suspend();
  EXPECT_FALSE(shows("pause_back.png"));
}

TEST_F(PauseTest, AWinThatWasAlreadyDueLeavesNoPauseMenuToResumeFrom) {
  definition.hasGround = false;
  definition.piece = {
      .image = "objeto1.png", .at = {600, 3000}, .collector = kFriendName, .winsAtOnce = true};
  // With no ground in the way, the loose collector falls onto the piece, and the win falls due
  // just before the suspend arrives.
  definition.objects = {block(kFriendName, {60, 60}, {600, 0}).loose()};
  begin();
  awaitContactWithPiece();
  suspend();
  EXPECT_TRUE(shows("youwin.png"));
  EXPECT_FALSE(shows("pause_back.png") || button("ResumeButton"));
}

TEST_F(PauseTest, EachSwitchSwitchesItsOwnSettingOnly) {
  begin();
  press("PauseButton");
  for (const char* id : {"EfectoButton", "NoEfectoButton"}) {
    press(id);
    EXPECT_THAT(tunes(), ElementsAre("musicbkg1.mp3"));
  }
  // Pressing SoundsButton turns the music off and NoSoundsButton turns it on again. The row ends
  // on EfectoButton, which leaves the effects off for the shot below.
  for (const char* id : {"SoundsButton", "EfectoButton", "NoEfectoButton", "EfectoButton"}) {
    press(id);
    EXPECT_THAT(tunes(), IsEmpty());
  }
  press("NoSoundsButton");
  EXPECT_THAT(tunes(), ElementsAre("musicbkg1.mp3"));

  heard();
  press("ResumeButton");
  shoot(kShortPull);
  awaitEndOfShot();
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(saved("opciones", "efectos"), 0);
  EXPECT_EQ(saved("opciones", "musica"), 1);
}

TEST_F(PauseTest, LeavingFromThePauseSavesNothingAndLeavesNothingBehind) {
  for (const auto& [id, target] :
       {std::pair{"ReplayButton", "loadlevel4"}, {"LevelSelectButton", "loadlevels"}}) {
    begin();
    press("PauseButton");
    press("EfectoButton");
    press(id);
    runUntilScene(target);
    // The effects were switched off in the menu, but leaving by these buttons drops that change,
    // whereas resuming keeps it.
    EXPECT_TRUE(isOn(game().opciones, kEffectsKey));
    EXPECT_THAT(all<Image>(), IsEmpty());
    EXPECT_THAT(runtime().audio.playing(), IsEmpty());
  }
}

TEST_F(PauseTest, PlayBeginsWhenTheInstructionsAreClosedAndTheHeroIsPlaced) {
  definition.number = 16;
  definition.instructions = "instruc16.png";
  build();
  // Longer than the whole opening, so it is the open instructions alone that hold play back here.
  run(10s);
  EXPECT_FALSE(level()->isReadyToAim());
  press("Cerrar");
  EXPECT_TRUE(level()->isReadyToAim() && button("PauseButton"));
  EXPECT_EQ(saved("niveles", "instr_nivel16"), false);
  build();
  EXPECT_FALSE(shows("instruc16.png"));

  game().niveles.store("instr_nivel16", false);
  build();
  press("Cerrar");
  // Closing the instructions early does not shorten the opening: 2000 ms before the pan and 1850
  // ms to the placing, with about 100 ms between them.
  EXPECT_THAT(awaitHero(), support::IsAbout(3950ms));
}

}  // namespace
}  // namespace pelko
