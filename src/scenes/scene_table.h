#pragma once

#include <string>
#include <vector>

#include "app/game.h"

namespace pelko {

/// Tells the game's scene manager how to build every scene.
void installScenes(Game& game);

/// Installs the scenes and enters the first.
void start(Game& game);

std::vector<std::string> sceneNames();

}  // namespace pelko
