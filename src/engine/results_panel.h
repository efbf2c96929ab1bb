#pragma once

#include "engine/play.h"
#include "engine/workshop.h"

namespace pelko {

/// Shows the panel over the HUD, with the score of a win. Its Share button calls `share`.
void showResultsPanel(Workshop& shop, const Results& results, Callback share);

}  // namespace pelko
