#pragma once

#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/time/clock.h"

namespace platform {

/// As a timer's count: repeat until cancelled.
inline constexpr int kEndless = 0;

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  /// Calls back `count` times, `interval` apart. A repeating timer keeps its own schedule, so
  /// 50 ms means 20 times a second, but it fires at most once a frame. Work that is done every
  /// frame listens to the runtime's `enterFrame` instead, which runs after all timers.
  Handle start(Duration interval, int count, Callback callback);

  /// Fires what is due, by due time and then in the order of starting. No timer fires in the
  /// frame that started it, so the last thing that a scene does is seen and heard for a frame.
  void fireDue();

 private:
  struct Timer : Task {
    Duration startTime;
    Duration due;
    Duration interval;
    int firingsLeft;
    Callback callback;
  };

  const Clock& clock_;
  TaskList<Timer> timers_;
};

}  // namespace platform
