#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace playtest {

/// Once the hero is ready: wait this many frames, press on it, drag to this point of the stage and
/// let go.
struct Shot {
  int wait = 0;
  int x = 0;
  int y = 0;

  platform::Vec2 target() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  friend Shot operator+(Shot a, Shot b) { return {a.wait + b.wait, a.x + b.x, a.y + b.y}; }
  friend auto operator<=>(const Shot&, const Shot&) = default;
};

/// In frames: a whole turn of the slowest device, the longest that a search for a shot waits.
inline constexpr int kLongestSearchedWait = 180;

/// As text: a line "level N", then a line "shot WAIT X Y" for each shot. Empty lines and those that
/// begin with '#' are passed over.
struct Recording {
  int level = 0;
  std::vector<Shot> shots;

  Recording followedBy(Shot shot) const;

  friend auto operator<=>(const Recording&, const Recording&) = default;
};

/// Both throw `std::runtime_error`, naming the source and the line.
Recording parseRecording(std::string_view text, std::string_view source);
Recording readRecording(const std::filesystem::path& file);

std::string toText(const Recording& recording);

/// What a hand would make of it: all its shots moved alike by up to two points each way and up to
/// one frame. It is itself one of the 75.
std::vector<Recording> neighboursOf(const Recording& recording);

}  // namespace playtest
