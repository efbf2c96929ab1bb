#include "scenes/options.h"

#include "app/music.h"
#include "app/stores.h"
#include "app/toggle.h"
#include "platform/core/log.h"

namespace pelko {
namespace {

constexpr Size kRowSize = {225, 45};

constexpr ToggleOptions::Face kSoundOnBtn = {"SoundsButton", "music_on.png"};
constexpr ToggleOptions::Face kSoundOffBtn = {"NoSoundsButton", "music_off.png"};
constexpr ToggleOptions::Face kEffectsOnBtn = {"EfectoButton", "sound_on.png"};
constexpr ToggleOptions::Face kEffectsOffBtn = {"NoEfectoButton", "sound_off.png"};

}  // namespace

Options::Options(Game& game) : MenuScene(game, "levels_back.png") {
  const bool musicSetting = isOn(game.opciones, kMusicKey);
  platform::log("musica {:d}", musicSetting);
  platform::log("con efectos {:d}", effectsSetting);

  view()->add<Image>("tablon_opciones.png", Size{440, 320}, kStageCentre);
  addToggle(scope(), view(),
            {.on = kSoundOnBtn,
             .off = kSoundOffBtn,
             .size = kRowSize,
             .at = {240, 110},
             .isOn = musicSetting,
             .onSwitch = [this](bool isOn) { switchMusic(isOn); }});
  addToggle(scope(), view(),
            {.on = kEffectsOnBtn,
             .off = kEffectsOffBtn,
             .size = kRowSize,
             .at = {240, 160},
             .isOn = effectsSetting,
             .onSwitch = [this](bool isOn) { switchEffects(isOn); }});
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

void Options::switchMusic(bool isOn) {
  switchedMusic_ = isOn;
  if (isOn) {
    startMusic(audio(), kMenuTune, kBackgroundVolume);
    platform::log("con Musica 1");
  } else {
    audio().stopAll();
    playTap();
  }
}

void Options::switchEffects(bool isOn) {
  switchedEffects_ = effectsSetting = isOn;
}

void Options::leaveForReset() {
  playTap();
  changeScene("lvlReset");
}

void Options::leaveForMenu() {
  if (switchedMusic_) saveSetting(game().opciones, kMusicKey, *switchedMusic_);
  if (switchedEffects_) saveSetting(game().opciones, kEffectsKey, *switchedEffects_);
  audio().stopAll();
  playTap();
  changeScene("loadmainmenu");
}

ProgressReset::ProgressReset(Game& game) : GameScene(game) {
  resetProgress(game.niveles);
  scope().after(1ms, [this] { changeScene("loadoptionsInGame"); });
}

}  // namespace pelko
