#pragma once

#include <chrono>

#include "helperlib/library.h"
#include "support/empty_stage.h"

namespace helper {

using support::consoleOf;

inline constexpr Duration kFrame = platform::Frames(1);

/// A loaded library on an empty stage.
class LibraryTest : public testing::Test, public support::EmptyStage {
 protected:
  /// 40 wide and 200 high, at (100, 120).
  Ref<Node> newPlank() { return library.newRect({.width = 40, .height = 200, .x = 100, .y = 120}); }

  platform::PhysicsWorld world{runtime, {0, 7}};
  std::chrono::milliseconds runningTime{};
  Library library{runtime, world, [this] { return runningTime; }};
};

}  // namespace helper
