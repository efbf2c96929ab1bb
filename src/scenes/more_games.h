#pragma once

#include "scenes/menu_scene.h"

namespace pelko {

/// An advertisement for the maker's other game.
class MoreGames : public MenuScene {
 public:
  explicit MoreGames(Game& game);
};

}  // namespace pelko
