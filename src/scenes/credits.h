#pragma once

#include "app/game_scene.h"

namespace pelko {

/// Who made the game. Any touch leads back to the main menu.
class Credits : public GameScene {
 public:
  explicit Credits(Game& game);

  void clean() override { runtime().audio.stopAll(); }
};

}  // namespace pelko
