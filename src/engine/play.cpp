/*
 * Keeps the score from falling below 0, and lets only a visit's first results stand.
 */
#include "engine/play.h"

#include <algorithm>

namespace pelko {

void Score::setScore(int points) {
  score_ = std::max(points, 0);
  changed.emit(score_);
}

bool LevelEnd::settle(const Results& results) {
  if (results_) return false;
  results_ = results;
  return true;
}

}  // namespace pelko
