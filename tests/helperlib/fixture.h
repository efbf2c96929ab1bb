#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "helperlib/library.h"
#include "support/empty_stage.h"

namespace platform {

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace platform

namespace helper {

using support::consoleOf;

inline constexpr Duration kFrame = platform::Frames(1);

/// A loaded library on an empty stage.
class LibraryTest : public testing::Test, public support::EmptyStage {
 protected:
  /// Borrows one of the game's pictures or sounds.
  void borrow(std::string_view name) {
    std::filesystem::create_directories(assets.root());
    std::filesystem::copy_file(std::filesystem::path(PELKO_ASSETS_DIR) / name,
                               assets.root() / name);
  }

  /// 40 wide and 200 high, at (100, 120).
  Ref<Node> newPlank() { return library.newRect({.width = 40, .height = 200, .x = 100, .y = 120}); }

  platform::PhysicsWorld world{runtime, {0, 7}};
  std::chrono::milliseconds runningTime{};
  Library library{runtime, world, [this] { return runningTime; }};
};

}  // namespace helper
