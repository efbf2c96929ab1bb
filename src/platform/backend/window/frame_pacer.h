#pragma once

#include <algorithm>
#include <chrono>

#include "platform/time/clock.h"

namespace platform {

/// Tells from the wall clock how many frames of the game are due.
class FramePacer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  /// After a stall the game catches up by this many frames; the rest of the time is lost to it.
  static constexpr int kMostFramesAtOnce = 4;

  /// At a `rate` above 1, game time runs that many times faster than the wall clock.
  explicit FramePacer(TimePoint start, double rate = 1) : start_(start), rate_(rate) {}

  TimePoint nextFrameTime() const {
    return start_ + std::chrono::ceil<TimePoint::duration>((counted_ + Frames(1)) / rate_);
  }

  /// Each frame is counted once.
  int takeDueFrames(TimePoint now) {
    const Frames due = std::chrono::floor<Frames>((now - start_) * rate_) - counted_;
    counted_ += due;
    return std::min<Frames::rep>(due.count(), kMostFramesAtOnce);
  }

 private:
  TimePoint start_;
  double rate_;
  Frames counted_{};
};

}  // namespace platform
