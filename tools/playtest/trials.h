#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/parallel.h"
#include "platform/core/process.h"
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

/// Plays many recordings at once, and remembers how each went. What it finds does not depend on
/// how many play at once.
class Trials {
 public:
  /// At most `workers` play at once, each in a process and a game of its own, started when first
  /// needed. Threads would share the physics engine's call counters, and fight over them. The
  /// workers take turns among themselves, each the next recording as soon as it is free.
  explicit Trials(const pelko::Resources& resources, std::size_t workers = platform::coreCount());
  Trials(const Trials&) = delete;
  Trials& operator=(const Trials&) = delete;
  ~Trials();

  std::size_t workerCount() const { return workerCount_; }

  /// In the order given. A recording is cut short once it can no longer win, so one that would go
  /// on to lose may be reported as open.
  std::vector<Trial> run(const std::vector<Recording>& recordings);

  /// How many of the recording's 75 neighbours win with at least this many stars.
  int winningNeighbours(const Recording& recording, int stars = 0);

 private:
  const pelko::Resources& resources_;
  std::size_t workerCount_;
  std::vector<platform::Process> workers_;

  /// The next recording of a run that no worker has taken yet.
  platform::SharedCount next_;
  std::map<Recording, Trial> known_;
};

}  // namespace playtest
