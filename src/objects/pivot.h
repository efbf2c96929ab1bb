#pragma once

#include "objects/prop.h"

namespace pelko {

/// An unseen but solid block that something else is pinned to.
Prop pivote(Vec2 at);

/// Blades that turn freely when struck, and follow their hub if it moves.
LevelObject freeBlades(const Prop& hub);

/// A sleigh, pinned at one point until the hero first touches it. If it then runs out of the world
/// before the piece is taken, the level is lost.
struct Sleigh {
  Vec2 at;
  Prop anchor;
  Vec2 pin;

  struct Made {
    Placed sleigh;
    platform::Joint myJoint;
  };

  Made operator()(LevelContext& level) const;
};

}  // namespace pelko
