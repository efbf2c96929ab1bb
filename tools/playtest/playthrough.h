#pragma once

#include <optional>
#include <string>

#include "playtest/recording.h"
#include "playtest/rig.h"

namespace playtest {

struct Report {
  int level = 0;

  /// Absent while the level is open.
  std::optional<pelko::Outcome> result;
  int score = 0;
  int coins = 0;
  int stars = 0;

  bool isWon() const { return result == pelko::Outcome::won; }
  std::string toJson() const;

  friend bool operator==(const Report&, const Report&) = default;
};

/// Plays a recording by touches alone, in a level that the rig has just entered.
///
/// It closes the instructions and taps on between shots. After the last shot it leaves the world
/// time to settle, but claims a piece that has been taken as soon as a player would.
class Playthrough {
 public:
  Playthrough(const Rig& rig, Recording recording);

  /// Runs a frame. Returns false, having run none, at the results panel or 30 s after the last
  /// shot.
  bool step();

  /// Steps to the end.
  Report finish();

  Report report() const;
  bool hasFiredLastShot() const { return nextShot_ == recording_.shots.size(); }

 private:
  bool wantsToTap() const;
  void aim();

  const Rig& rig_;
  pelko::LevelScene& level_;
  Recording recording_;
  std::size_t nextShot_ = 0;
  int framesReady_ = 0;
  platform::Frames sinceLastShot_{};
  platform::Frames sincePieceTaken_{};
};

/// Plays the recording in a game of its own that starts from nothing.
Report replay(const pelko::Resources& resources, const Recording& recording);

}  // namespace playtest
