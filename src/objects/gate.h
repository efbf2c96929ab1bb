#pragma once

#include "objects/prop.h"

namespace pelko {

/// A wall of the box that shuts the piece in.
Prop pared(Vec2 at);

/// The gate that closes such a box, and the key whose first touch by the hero opens it for the
/// rest of the visit.
struct KeyAndGate {
  Vec2 gateAt;
  float gateRotation = 0;

  /// Of its picture. Its body is always a wall's.
  float gateLength = 80;
  Vec2 keyAt;

  struct Made {
    Placed gate;
    Placed key;
  };

  Made operator()(LevelContext& level) const;
};

}  // namespace pelko
