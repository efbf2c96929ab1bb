#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/collectibles.h"
#include "engine/hero.h"
#include "engine/outcome.h"
#include "engine/workshop.h"
#include "shapes/shape_set.h"

namespace pelko {

/// What a level's obstacles and devices may see and do. It lasts for the whole visit.
struct LevelContext {
  Workshop& shop;
  const ShapeTable shapes;
  const Hero& hero;
  const Collectibles& collectibles;

  /// Ends the level at once. Returns false, having done nothing, if it is over already.
  std::function<bool(Outcome)> showResults;

  /// Emitted last in every frame of play, for devices that watch for a loss.
  platform::Signal<> endTests;

  /// An animation that stands still whenever the game does.
  Ref<Clip> levelClip;

  // What one object leaves here for another.

  /// The first body that was made from each outline, for a rope to hang from.
  std::map<std::string_view, Body> anchors;
  Body amigo;
  platform::Joint friendJoint;
};

}  // namespace pelko
