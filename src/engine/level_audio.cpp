#include "engine/level_audio.h"

#include "app/config.h"
#include "app/music.h"
#include "app/stores.h"
#include "platform/core/log.h"

namespace pelko {

LevelAudio::LevelAudio(Game& game, std::string_view track)
    : audio_(game.runtime.audio),
      opciones_(game.opciones),
      track_(track),
      musicSetting_(isOn(opciones_, kMusicKey)),
      effectsSetting_(isOn(opciones_, kEffectsKey)) {
  load(kTapSound);
  if (musicSetting_) startMusic(audio_, track_, kBackgroundVolume);
}

void LevelAudio::load(std::string_view file) {
  if (!sounds_.contains(file)) sounds_.emplace(file, audio_.loadSound(file));
}

void LevelAudio::play(std::string_view file) const {
  const auto sound = sounds_.find(file);
  if (sound == sounds_.end()) {
    // Out of a contact or a timer, a throw would end the game over one missing sound.
    if (unloadedSounds_.emplace(file).second) {
      platform::log("The level plays {}, which it never loaded; it stays silent", file);
    }
    return;
  }
  if (effectsSetting_) audio_.play(sound->second);
}

void LevelAudio::switchMusic(bool isOn) {
  musicSetting_ = isOn;
  musicChanged_ = true;
  if (isOn) {
    startMusic(audio_, track_, kBackgroundVolume);
  } else {
    stopAll();
    play(kTapSound);
  }
}

void LevelAudio::switchEffects(bool isOn) {
  effectsSetting_ = isOn;
  effectsChanged_ = true;
  if (isOn) {
    reloadSounds();
  } else {
    unloadSounds();
  }
}

void LevelAudio::saveSwitchedSettings() const {
  if (musicChanged_) saveSetting(opciones_, kMusicKey, musicSetting_);
  if (effectsChanged_) saveSetting(opciones_, kEffectsKey, effectsSetting_);
}

void LevelAudio::unloadSounds() {
  for (auto& [file, sound] : sounds_) sound = {};
}

void LevelAudio::reloadSounds() {
  for (auto& [file, sound] : sounds_) {
    if (!sound) sound = audio_.loadSound(file);
  }
}

}  // namespace pelko
