#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

inline constexpr int kFramesPerSecond = 30;

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kFramesPerSecond>>;

/// Game time. It holds whole frames and whole milliseconds alike without rounding.
using Duration = std::common_type_t<Frames, std::chrono::milliseconds>;

/// Counts frames. Only the window loop reads the wall clock, to know when the next one is due.
class Clock {
 public:
  explicit Clock(Duration start = {}) : now_(start) {}

  Duration now() const { return now_; }
  void tick() { now_ += Frames(1); }

 private:
  Duration now_;
};

}  // namespace platform
