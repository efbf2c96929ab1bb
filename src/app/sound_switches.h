#pragma once

#include <functional>
#include <string_view>

#include "app/toggle.h"
#include "app/vocabulary.h"
#include "platform/storage/store.h"

namespace pelko {

/// The player's two sound settings, as a scene reads them when it is built, and the switches that
/// change them there: in the options, and in a level's pause menu. A switch takes effect at once,
/// and reaches the store only with `saveSwitched`.
class SoundSwitches {
 public:
  /// `tune` is the music that the music switch brings back, and `tap` plays the tap sound.
  SoundSwitches(platform::Audio& audio, platform::Store& opciones, std::string_view tune,
                Callback tap);

  bool musicSetting() const { return musicSetting_; }
  bool effectsSetting() const { return effectsSetting_; }

  /// Plays the tap sound while effects are on.
  void playTap() const;

  /// On, it starts the tune; off, it stops every sound and then taps.
  void switchMusic(bool isOn);

  /// It leaves the music alone, whatever it was doing: each switch rules its own kind of sound, so
  /// a player who turns the effects off keeps the music that they chose, and one who turns them on
  /// does not get back music that they turned off.
  void switchEffects(bool isOn);

  /// Stores each setting that has been switched, with its present value, and saves.
  void saveSwitched() const;

  /// For a scene's own part in a switch, which comes after the switch's.
  std::function<void(bool isOn)> afterMusic;
  std::function<void(bool isOn)> afterEffects;

 private:
  platform::Audio& audio_;
  platform::Store& opciones_;
  std::string_view tune_;
  Callback tap_;
  bool musicSetting_;
  bool effectsSetting_;
  bool musicChanged_ = false;
  bool effectsChanged_ = false;
};

/// Where a scene shows the two switches, and in which pictures.
struct SoundToggleLayout {
  ToggleOptions::Face musicOn;
  ToggleOptions::Face musicOff;
  ToggleOptions::Face effectsOn;
  ToggleOptions::Face effectsOff;
  Size size;
  Vec2 musicAt;
  Vec2 effectsAt;
};

/// Adds a toggle for each setting, which shows the setting as it stands and switches it.
void addSoundToggles(Scope& scope, const Ref<Group>& parent, const SoundToggleLayout& layout,
                     SoundSwitches& switches);

}  // namespace pelko
