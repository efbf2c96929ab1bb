/*
 * Advances turning and shuttling nodes by one step a call; a shuttle tests its bounds before
 * moving, so it can overshoot by up to a step.
 */
#include "engine/mover.h"

namespace pelko {

void Mover::animate() {
  for (const auto& [node, step] : turns_) node->rotation += step;

  for (auto& [node, motion, step] : shuttles_) {
    float& value = motion.axis == Axis::x ? node->x : node->y;
    if (value > motion.upper) step = motion.decreasingStep;
    if (value < motion.lower) step = motion.increasingStep;
    value += step;
  }
}

}  // namespace pelko
