#pragma once

#include "engine/workshop.h"

namespace pelko {

/// Logs in to the social network and, if that succeeds, posts the score to the player's feed.
/// Nothing is shown either way.
void postScore(Workshop& shop, int score);

}  // namespace pelko
