#include "engine/level_audio.h"

#include "app/config.h"
#include "app/music.h"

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
  if (!sounds_.contains(file)) sounds_.emplace(file, audio_.loadSound(file));
}

void LevelAudio::play(std::string_view file) const {
  if (switches_.effectsSetting()) audio_.play(sounds_.at(std::string(file)));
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
