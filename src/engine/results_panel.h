#pragma once

#include "engine/outcome.h"
#include "engine/workshop.h"

namespace pelko {

struct Results {
  Outcome outcome = Outcome::lost;

  /// With the bonus of a win.
  int score = 0;
  int bestScore = 0;
  int starsEarned = 0;
};

/// Shows the panel over the HUD. It takes over the HUD's score texts.
void showResultsPanel(Workshop& shop, const Results& results, const Ref<Group>& scoreTexts);

}  // namespace pelko
