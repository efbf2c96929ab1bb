#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/trials.h"

namespace playtest {

/// How the tries of a hand ended. Short of its four shots a level can only be lost at once: by a
/// horn, a fall or the world's edge.
struct Tally {
  int won = 0;
  int lost = 0;
  int open = 0;

  /// Of the tries that opened the gate, whether or not they went on to win. All of them, in a level
  /// without a key.
  int keyReached = 0;

  int tries() const { return won + lost + open; }
  void count(const Trial& trial);
};

/// What a hand makes of a recording when it tries again: each shot off by its own error of up to 4
/// points each way and up to 10 frames. The same seed gives the same tries.
std::vector<Recording> handRepeatsOf(const Recording& recording, int count, std::uint32_t seed);

/// First shots let go at random over the area where the hero can be drawn back, after up to six
/// seconds of waiting.
std::vector<Recording> firstShotsOf(int level, int count, std::uint32_t seed);

Tally tally(Trials& trials, const std::vector<Recording>& recordings);

/// The 200 repeats of the recording that `handReport` tallies.
std::vector<Recording> handTriesOf(const Recording& recording);

/// As JSON lines: 200 repeats of the recording by a hand, and 2000 first shots in its level.
std::string handReport(Trials& trials, const Recording& recording);
std::string pullsReport(Trials& trials, int level);

}  // namespace playtest
