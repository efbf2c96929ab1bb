/*
 * Counts frames in flight, at rest and below the stage, and judges the shot by them.
 */
#include "engine/flight_watch.h"

#include "engine/layers.h"

namespace pelko {
namespace {

constexpr auto kLongestFlight = 20s;
constexpr auto kLongestRest = 2s;
constexpr auto kLongestFall = 2s;

/// A resting body still trembles a little, in points.
constexpr float kRestRadius = 2;

}  // namespace

FlightWatch::Verdict FlightWatch::check(Vec2 position) {
  ++inFlight_;
  ++atRest_;
  ++belowStage_;
  if (position.y <= kWorldSize.height) belowStage_ = {};
  // The resting place moves only when the hero strays beyond the radius, so a slow roll still
  // restarts the count every few frames.
  if (length(position - restingPlace_) > kRestRadius) {
    restingPlace_ = position;
    atRest_ = {};
  }

  if (position.x < 0 || position.x >= kWorldSize.width || belowStage_ >= kLongestFall) {
    return Verdict::leftTheWorld;
  }
  return atRest_ >= kLongestRest || inFlight_ >= kLongestFlight ? Verdict::stuck : Verdict::flying;
}

}  // namespace pelko
