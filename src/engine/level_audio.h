#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/vocabulary.h"

namespace pelko {

/// A level's music and effects, and the two settings that switch them.
class LevelAudio {
 public:
  /// Reads the settings, and starts the track if music is on.
  LevelAudio(Game& game, std::string_view track);

  /// Makes an effect one of the level's. Whoever will play it calls this while the level is built.
  void load(std::string_view file);

  /// Silent while effects are off.
  void play(std::string_view file) const;

  void stopAll() const { audio_.stopAll(); }

  bool musicSetting() const { return musicSetting_; }
  bool effectsSetting() const { return effectsSetting_; }

  /// Both take effect at once, and reach the store with `saveSwitchedSettings`.
  void switchMusic(bool isOn);
  void switchEffects(bool isOn);
  void saveSwitchedSettings() const;

 private:
  void unloadSounds();
  void reloadSounds();

  platform::Audio& audio_;
  platform::Store& opciones_;
  std::string_view track_;
  std::map<std::string, Sound, std::less<>> sounds_;
  /// Each of them is logged once.
  mutable std::set<std::string, std::less<>> unloadedSounds_;
  bool musicSetting_;
  bool effectsSetting_;
  bool musicChanged_ = false;
  bool effectsChanged_ = false;
};

}  // namespace pelko
