#pragma once

#include "engine/workshop.h"

namespace pelko {

/// Shows the pause menu over the HUD. Resume takes it away again, saves the switched settings and
/// calls back; leaving the level by the other buttons saves nothing.
void showPauseMenu(Workshop& shop, const Callback& onResume);

}  // namespace pelko
