/*
 * Walks through the screens around the levels as a player would, by presses and waiting, and
 * checks where each leads, how long it takes, what is heard and what is saved. The fixture adds a
 * clock for reaching a scene and a list of opened links. Calls that wait for a scene also move the
 * game on, so their order matters even where the time is not used. Saved values are read apart
 * from the settings in memory, which shows when a change is really stored.
 */
#include "scenes/scene_table.h"
#include "support/game_test.h"

namespace pelko {
namespace {

using support::IsAbout;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class FrontEnd : public support::GameTest {
 protected:
  // The base is built before the list of links exists, so the opener may only be called once
  // construction is over.
  FrontEnd()
      : GameTest(
            {.device = {.linkOpener = [this](const std::string& url) { opened.push_back(url); }}}) {
  }

  Duration timeTo(std::string_view name) const {
    return timeUntil([&] { return scene() == name; });
  }

  std::vector<std::string> opened;
};

TEST_F(FrontEnd, TheFilmPlaysUntilItHasOnceBeenWatchedToItsEnd) {
  start(game());
  timeTo("loadBriskOtter");
  EXPECT_THAT(timeUntil([&] { return shows("LgLanternToons.png"); }), IsAbout(2500ms));
  EXPECT_THAT(timeTo("loadStory"), IsAbout(2500ms));
  // Ten seconds are less than the film lasts, so the relaunch cuts it short and it must play
  // again.
  run(10s);
  relaunch();
  EXPECT_EQ(saved("opciones", "historia"), 0);

  start(game());
  timeTo("loadStory");
  EXPECT_GT(timeTo("loadmainmenu"), 15s);
  EXPECT_EQ(saved("opciones", "historia"), 1);
  EXPECT_THAT(timeTo("mainmenu"), IsAbout(2500ms));
  EXPECT_FALSE(shows("loading.png") || shows("LgBackground.png"));

  relaunch();
  start(game());
  // The film alone takes over 15 s, so arriving after 7.55 s shows that it was skipped.
  EXPECT_THAT(timeTo("mainmenu"), IsAbout(7550ms));
}

TEST_F(FrontEnd, EveryLoaderLeadsOnInItsTime) {
  for (const auto& [loader, target, time] : {std::tuple{"loadlevels", "levels", 1000ms},
                                             {"loadoptionsInGame", "options", 1000ms},
                                             {"loadCredits", "creditos", 0ms},
                                             {"loadmore", "moregames", 0ms},
                                             {"loadlevel2", "level2", 1000ms},
                                             {"loadlevel30", "level30", 2500ms}}) {
    runtime().scenes.clear();
    enter(loader);
    EXPECT_TRUE(shows("loading.png"));
    EXPECT_THAT(timeTo(target), IsAbout(time)) << loader;
  }
  enter("loadStoryInGame");
  timeTo("loadmainmenu");
  EXPECT_FALSE(isOn(game().opciones, kStorySeenKey));
}

TEST_F(FrontEnd, EveryTextOfEverySceneFitsTheStage) {
  for (const std::string& name : sceneNames()) {
    runtime().scenes.clear();
    runtime().scenes.changeScene(name);
    for (const auto& text : all<Text>()) {
      const Rect bounds = text->stageBounds();
      // The last condition also refuses a text with no width, which would otherwise fit anywhere.
      EXPECT_TRUE(bounds.left >= 0 && bounds.right <= 480 && bounds.right > bounds.left)
          << text->text;
    }
  }
}

TEST_F(FrontEnd, TheMainMenuLeadsThreeWaysAndItsCloudsNeverPart) {
  for (const auto& [id, target] : {std::pair{"PlayButton", "levels"},
                                   {"optionsButton", "options"},
                                   {"creditsButton", "creditos"}}) {
    enter("loadmainmenu");
    timeTo("mainmenu");
    // Exactly one tune on each return, so the menu music is not started on top of itself.
    EXPECT_THAT(tunes(), ElementsAre("pelko.mp3"));
    press(id);
    EXPECT_THAT(runtime().audio.playing(),
                ElementsAre(testing::Field(&platform::Playing::file, "tapsound.wav")));
    timeTo(target);
  }
  EXPECT_THAT(tunes(), ElementsAre("creditsmusic.mp3"));
  tap({1, 1});
  timeTo("loadmainmenu");
  EXPECT_THAT(tunes(), IsEmpty());

  timeTo("mainmenu");
  run(40s);
  // After 40 s of drifting, the first left cloud and the last right one must still be exactly one
  // stage width apart.
  EXPECT_EQ(placesOf("clouds-left.png").front().x - placesOf("clouds-right.png").back().x, 480);
}

TEST_F(FrontEnd, TheLevelSelectShowsProgressAndOpensOnlyUnlockedLevels) {
  // Level 7 is won without ever being unlocked. That opens level 8, so with level 1 two of 30 are
  // open and 28 padlocks remain, level 7's among them.
  recordWin(game().niveles, game().opciones, 7, 3);
  game().opciones.store(kEffectsKey, 0);
  enter("levels");
  EXPECT_FALSE(button("Level1Button") || button("CloseButton"));
  EXPECT_TRUE(reads("3/90"));
  EXPECT_EQ(placesOf("candado.png").size(), 28U);
  EXPECT_EQ(placesOf("star.png"), std::vector<Vec2>({{460, 310}, {50, 110}, {65, 110}, {80, 110}}));

  // The buttons are not there on entering, as checked above, so presses have to wait a moment.
  run(250ms);
  press("Level7Button");
  drag({130, 90}, {130, 150});
  run(100ms);
  EXPECT_EQ(scene(), "levels");
  press("Level8Button");
  timeTo("loadlevel8");
  EXPECT_TRUE(reads("- Good Timing is Required -"));
  EXPECT_FALSE(shows("candado.png"));
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(FrontEnd, EachOptionSwitchesItsOwnSettingAndTheMenuButtonSaves) {
  enter("options");
  press("EfectoButton");
  EXPECT_THAT(tunes(), ElementsAre("pelko.mp3"));
  press("SoundsButton");
  press("NoEfectoButton");
  EXPECT_THAT(tunes(), IsEmpty());
  // The music is already silent, but the stored value changes only when the menu button is
  // pressed.
  EXPECT_EQ(saved("opciones", "musica"), 1);
  press("menuButton");
  timeTo("mainmenu");
  EXPECT_EQ(saved("opciones", "musica"), 0);
  EXPECT_EQ(saved("opciones", "efectos"), 1);
  EXPECT_THAT(tunes(), IsEmpty());
}

TEST_F(FrontEnd, AResetClearsProgressAloneAndTheMusicGoesOn) {
  game().niveles.store("instr_nivel1", true);
  recordWin(game().niveles, game().opciones, 1, 3);
  enter("options");
  // Switches the effects off without saving; the reset must drop this, so the button for switching
  // them off is back afterwards.
  press("EfectoButton");
  press("resetButton");
  timeTo("loadoptionsInGame");
  timeTo("options");
  EXPECT_EQ(saved("niveles", "nivel1_estrellas"), 0);
  EXPECT_EQ(saved("niveles", "nivel2_desbloqueado"), false);
  EXPECT_EQ(saved("niveles", "instr_nivel1"), true);
  EXPECT_EQ(saved("opciones", "estrellas_totales"), 3);
  EXPECT_TRUE(button("EfectoButton")) << "A switch that was not saved is forgotten";
  EXPECT_THAT(tunes(), ElementsAre("pelko.mp3"));
  // Heard once in all: the tune plays on through the reset instead of starting again.
  EXPECT_THAT(heard(), Contains("pelko.mp3").Times(1));
}

TEST_F(FrontEnd, MusicThatASwitchStartedOutlastsAResetAndIsNeverDoubled) {
  game().opciones.store(kMusicKey, 0);
  enter("options");
  press("NoSoundsButton");
  press("resetButton");
  timeTo("loadoptionsInGame");
  timeTo("options");
  EXPECT_THAT(tunes(), ElementsAre("pelko.mp3"));
  // The switch was not saved, so after the reset the button offers to turn on music that is
  // already playing. Pressing it must not start the tune a second time.
  press("NoSoundsButton");
  EXPECT_THAT(heard(), Contains("pelko.mp3").Times(1));
}

TEST_F(FrontEnd, TheStoreLinkOpensOnceAVisit) {
  enter("moregames");
  press("fbButton");
  // The second press comes before any time has passed and must not open the link again.
  press("fbButton");
  EXPECT_THAT(opened, ElementsAre(settings::kStoreLink));
  run(250ms);
  press("CloseButton");
  timeTo("loadmainmenu");
}

}  // namespace
}  // namespace pelko
