/*
 * Keeps a level's effects in a map by file name and plays them through the effects setting.
 * Switching effects off empties the entries but keeps their names, from which switching on loads
 * them again.
 */
#include "engine/level_audio.h"

#include "app/config.h"
#include "app/music.h"
#include "platform/core/log.h"

namespace pelko {

LevelAudio::LevelAudio(Game& game, std::string_view track)
    : audio_(game.runtime.audio),
      switches_(audio_, game.opciones, track, [this] { play(kTapSound); }) {
  switches_.afterEffects = [this](bool isOn) {
    if (isOn) {
      reloadSounds();
    } else {
      unloadSounds();
    }
  };
  load(kTapSound);
  if (switches_.musicSetting()) startMusic(audio_, track, kBackgroundVolume);
}

void LevelAudio::load(std::string_view file) {
  // Loading a name twice is harmless, as when a character uses one file for both of its voices.
  if (!sounds_.contains(file)) sounds_.emplace(file, audio_.loadSound(file));
}

void LevelAudio::play(std::string_view file) const {
  const auto sound = sounds_.find(file);
  // Checked before the setting, so that a forgotten load is logged even while effects are off.
  if (sound == sounds_.end()) {
    // Out of a contact or a timer, a throw would end the game over one missing sound.
    if (unloadedSounds_.emplace(file).second) {
      platform::log("The level plays {}, which it never loaded; it stays silent", file);
    }
    return;
  }
  if (switches_.effectsSetting()) audio_.play(sound->second);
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
