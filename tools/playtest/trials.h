#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "playtest/playthrough.h"

namespace playtest {

/// How a recording went, in more detail than its report.
struct Trial {
  Recording recording;
  Report report;

  /// The level has no key, or its key has been taken.
  bool isGateOpen = false;

  /// How near, in points, the shots came to what was needed next: the key, and then the piece.
  float miss = 0;

  /// What was touched on the way to the piece, by picture: "tambor > peak".
  std::string route;
};

/// Plays many recordings on all cores, and remembers how each went.
class Trials {
 public:
  explicit Trials(const pelko::Resources& resources);

  /// In the order given. A recording is cut short once it can no longer win, so one that would go
  /// on to lose may be reported as open.
  std::vector<Trial> run(const std::vector<Recording>& recordings);

  /// How many of the recording's 75 neighbours win with at least this many stars.
  int winningNeighbours(const Recording& recording, int stars = 0);

 private:
  std::vector<std::unique_ptr<Rig>> rigs_;
  std::map<Recording, Trial> known_;
};

}  // namespace playtest
