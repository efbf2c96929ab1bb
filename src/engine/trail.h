#pragma once

#include "engine/hero.h"
#include "engine/workshop.h"

namespace pelko {

/// The dots that mark the latest shot. They stay until the next launch, as a help in aiming.
class Trail {
 public:
  Trail(Workshop& shop, const Hero& hero) : shop_(shop), hero_(hero) {}

  /// Wipes the old dots and begins to drop new ones.
  void startTrail();
  void stop() { trailTimer_.cancel(); }

 private:
  void dropTrailDot();

  Workshop& shop_;
  const Hero& hero_;
  Handle trailTimer_;

  /// 0 when the next dot is a large one, 1 when it is a small one.
  int trailNum_ = 0;
};

}  // namespace pelko
