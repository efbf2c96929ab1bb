#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/sound_switches.h"
#include "app/vocabulary.h"

namespace pelko {

/// A level's music and effects, and the two switches of the pause menu. Effects that are switched
/// off are freed, and loaded again when they are switched on.
class LevelAudio {
 public:
  /// Reads the settings, and starts the track if music is on.
  LevelAudio(Game& game, std::string_view track);

  LevelAudio(const LevelAudio&) = delete;
  LevelAudio& operator=(const LevelAudio&) = delete;

  /// Makes an effect one of the level's. Whoever will play it calls this while the level is built.
  void load(std::string_view file);

  /// Silent while effects are off.
  void play(std::string_view file) const;

  void stopAll() const { audio_.stopAll(); }

  SoundSwitches& switches() { return switches_; }

 private:
  void unloadSounds();
  void reloadSounds();

  platform::Audio& audio_;
  std::map<std::string, Sound, std::less<>> sounds_;
  SoundSwitches switches_;
  /// Each of them is logged once.
  mutable std::set<std::string, std::less<>> unloadedSounds_;
};

}  // namespace pelko
