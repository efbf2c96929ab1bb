/*
 * Fires timers in two passes: the due ones are gathered and sorted first, and callbacks run only
 * after that, so a timer started by a callback is not part of the same pass.
 */
#include "platform/time/timers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

Handle Timers::start(Duration interval, int count, Callback callback) {
  return timers_.add(
      {{}, clock_.now(), clock_.now() + interval, interval, count, std::move(callback)});
}

void Timers::fireDue() {
  std::vector<Timer*> due;
  timers_.forEach([&](Timer& timer) {
    if (timer.startTime < clock_.now() && timer.due <= clock_.now()) due.push_back(&timer);
  });
  std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due < b->due; });

  for (Timer* timer : due) {
    // A callback earlier in this pass may have ended this timer.
    if (!timer->isActive) continue;
    // Counts on from the due time, not from now, so lateness does not add up: at 30 frames a
    // second, a 50 ms timer fires at about 67, 100, 167 and 200 ms.
    timer->due += timer->interval;
    if (timer->firingsLeft != kEndless && --timer->firingsLeft == 0) timer->isActive = false;
    timer->callback();
  }
}

}  // namespace platform
