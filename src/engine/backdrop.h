#pragma once

#include "app/clouds.h"
#include "engine/workshop.h"

namespace pelko {

/// Builds sky, clouds and trees, none of which takes part in play. Returns the clouds, to drift.
Clouds buildBackground(Workshop& shop);

/// Builds the two halves of the ground, in a level that has one.
void buildGround(Workshop& shop);

/// The arrow that points at the piece and bobs.
class GoalArrow {
 public:
  explicit GoalArrow(Workshop& shop);

  /// Leaves the arrow where it is.
  void stop() { flechaTween_.cancel(); }
  void resume() { bobArrow(definition_.legsAfterResume.value_or(definition_.legs)); }

 private:
  void bobArrow(BobLegs legs);

  Scope& scope_;
  const ArrowDefinition& definition_;
  Ref<Image> goalArrow_;
  Handle flechaTween_;
};

}  // namespace pelko
