/*
 * Sets up the library's shared state and the stopwatch that its frame-rate meter reads.
 */
#include "helperlib/library.h"

#include <utility>

namespace helper {

Stopwatch startStopwatch() {
  return [start = std::chrono::steady_clock::now()] {
    // Rounds down to whole milliseconds, so a part of one is not counted yet.
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  };
}

// `scope_` is the last member, so it is destroyed first, and its timers and listeners end while
// the members they use still exist.
Library::Library(platform::Runtime& runtime, platform::PhysicsWorld& world, Stopwatch runningTime)
    : runtime_(runtime),
      world_(world),
      runningTime_(std::move(runningTime)),
      scene_(runtime),
      scope_(runtime) {}

}  // namespace helper
