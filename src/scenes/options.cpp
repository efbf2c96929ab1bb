/*
 * Shows the sound toggles with buttons for resetting progress and returning to the menu. The
 * toggles work on the `sound` that the scene inherits, and `leaveForMenu` saves what was switched.
 * A reset passes through a second, short-lived scene that clears the progress and comes back to a
 * newly built options screen.
 */
#include "scenes/options.h"

#include "app/stores.h"
#include "platform/core/log.h"

namespace pelko {
namespace {

constexpr Size kRowSize = {225, 45};

// The on and off buttons of a pair share one place.
constexpr SoundToggleLayout kToggles = {
    .musicOn = {"SoundsButton", "music_on.png"},
    .musicOff = {"NoSoundsButton", "music_off.png"},
    .effectsOn = {"EfectoButton", "sound_on.png"},
    .effectsOff = {"NoEfectoButton", "sound_off.png"},
    .size = kRowSize,
    .musicAt = {240, 110},
    .effectsAt = {240, 160},
};

}  // namespace

Options::Options(Game& game) : MenuScene(game, "levels_back.png") {
  platform::log("musica {:d}", sound.musicSetting());
  platform::log("con efectos {:d}", sound.effectsSetting());

  view()->add<Image>("tablon_opciones.png", Size{440, 320}, kStageCentre);
  sound.afterMusic = [](bool isOn) {
    if (isOn) platform::log("con Musica 1");
  };
  addSoundToggles(scope(), view(), kToggles, sound);
  addButton(scope(), view(),
            {.id = "resetButton",
             .image = "restart.png",
             .size = kRowSize,
             .at = {240, 210},
             .actsOnce = true,
             .onRelease = [this] { leaveForReset(); }});
  addButton(scope(), view(),
            {.id = "menuButton",
             .image = "menup.png",
             .size = kRowSize,
             .at = {240, 260},
             .actsOnce = true,
             .onRelease = [this] { leaveForMenu(); }});
  startMenuMusic();
}

void Options::leaveForReset() {
  playTap();
  changeScene("lvlReset");
}

// The tap has to follow `stopAll`, or it would be silenced together with the music.
void Options::leaveForMenu() {
  sound.saveSwitched();
  audio().stopAll();
  playTap();
  changeScene("loadmainmenu");
}

ProgressReset::ProgressReset(Game& game) : GameScene(game) {
  resetProgress(game.niveles);
  // The change waits for a timer, so it is not asked for while this scene is still being
  // constructed.
  scope().after(1ms, [this] { changeScene("loadoptionsInGame"); });
}

}  // namespace pelko
