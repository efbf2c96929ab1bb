#include "engine/trail.h"

namespace pelko {
namespace {

constexpr auto kDotInterval = 50ms;

}  // namespace

void Trail::startTrail() {
  stop();
  shop_.layers.trailGroup->clear();
  // One beat is left out, so that the first dot falls clear of the catapult.
  trailTimer_ = shop_.scope.after(kDotInterval, [this] {
    trailTimer_ = shop_.scope.every(kDotInterval, shop_.definition.shot.trail.dots,
                                    [this] { dropTrailDot(); });
  });
}

void Trail::dropTrailDot() {
  const TrailStyle& style = shop_.definition.shot.trail;
  shop_.layers.trailGroup->add<platform::Circle>(
      hero_.position(), trailNum_ == 0 ? style.largeRadius : style.smallRadius, platform::kWhite);
  trailNum_ = 1 - trailNum_;
}

}  // namespace pelko
