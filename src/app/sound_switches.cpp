/*
 * Holds working copies of the two sound settings, taken from the store at construction. A toggle
 * calls the matching switch, which updates the copy, acts on the audio where needed and then runs
 * the scene's hook. The store sees none of this until saveSwitched is called.
 */
#include "app/sound_switches.h"

#include <utility>

#include "app/music.h"
#include "app/stores.h"

namespace pelko {

// The tune is kept as a view, and the audio and store as references, so all three must outlive
// this object.
SoundSwitches::SoundSwitches(platform::Audio& audio, platform::Store& opciones,
                             std::string_view tune, Callback tap)
    : audio_(audio),
      opciones_(opciones),
      tune_(tune),
      tap_(std::move(tap)),
      musicSetting_(isOn(opciones, kMusicKey)),
      effectsSetting_(isOn(opciones, kEffectsKey)) {}

void SoundSwitches::playTap() const {
  if (effectsSetting_) tap_();
}

void SoundSwitches::switchMusic(bool isOn) {
  musicSetting_ = isOn;
  musicChanged_ = true;
  if (isOn) {
    startMusic(audio_, tune_, kBackgroundVolume);
  } else {
    // Tapping before this would cut the tap off with everything else.
    audio_.stopAll();
    playTap();
  }
  if (afterMusic) afterMusic(isOn);
}

void SoundSwitches::switchEffects(bool isOn) {
  effectsSetting_ = isOn;
  effectsChanged_ = true;
  if (afterEffects) afterEffects(isOn);
}

void SoundSwitches::saveSwitched() const {
  // The flags mark a switch, not a difference: a setting turned off and on again is still written,
  // while an untouched one leaves its key alone.
  if (musicChanged_) saveSetting(opciones_, kMusicKey, musicSetting_);
  if (effectsChanged_) saveSetting(opciones_, kEffectsKey, effectsSetting_);
}

void addSoundToggles(Scope& scope, const Ref<Group>& parent, const SoundToggleLayout& layout,
                     SoundSwitches& switches) {
  const auto add = [&](const ToggleOptions::Face& on, const ToggleOptions::Face& off, Vec2 at,
                       bool isOn, void (SoundSwitches::*flip)(bool)) {
    // The handler keeps a reference to the switches, so they must outlive the toggle's buttons.
    // The member pointer decides which setting it flips.
    addToggle(scope, parent,
              {.on = on,
               .off = off,
               .size = layout.size,
               .at = at,
               .isOn = isOn,
               .onSwitch = [&switches, flip](bool isOn) { (switches.*flip)(isOn); }});
  };
  add(layout.musicOn, layout.musicOff, layout.musicAt, switches.musicSetting(),
      &SoundSwitches::switchMusic);
  add(layout.effectsOn, layout.effectsOff, layout.effectsAt, switches.effectsSetting(),
      &SoundSwitches::switchEffects);
}

}  // namespace pelko
