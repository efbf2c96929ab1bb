#pragma once

#include <string_view>

#include "app/game_scene.h"
#include "app/sound_switches.h"

namespace pelko {

inline constexpr std::string_view kMenuTune = "pelko.mp3";

/// What the screens with buttons have in common.
class MenuScene : public GameScene {
 protected:
  MenuScene(Game& game, std::string_view background);

  platform::Audio& audio() const { return runtime().audio; }

  /// Starts the menu tune if music is on.
  void startMenuMusic() const;

  /// Silent while effects are off.
  void playTap() const { sound.playTap(); }

  /// Adds the button that leads back to the main menu. It shows after a moment.
  void addBackButton(Size size, Callback onRelease);

  void showAfter(Duration delay, const Ref<Button>& button);

 private:
  Sound tapSound_;

 protected:
  /// As stored when the scene was built, until the options switch them.
  SoundSwitches sound;
};

}  // namespace pelko
