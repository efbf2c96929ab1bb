/*
 * Plays a recording in a level that has already been entered, one decision per step, and reports
 * how it stands. Each step closes the instructions, taps, or lets the game run on while the next
 * shot is aimed. It ends once the level has results, or when patience runs out after the last
 * shot.
 */
#include "playtest/playthrough.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace playtest {
namespace {

using namespace std::chrono_literals;

// These are compared with counters that grow by one in each step, so they measure game time and
// not the clock.
constexpr auto kReactionTime = 500ms;
constexpr auto kSettlingTime = 10s;
constexpr auto kPatience = 30s;

/// A tap here neither aims, nor drags the world, nor finds a button.
constexpr Vec2 kEmptySky = {100, 100};

}  // namespace

std::string Report::toJson() const {
  const char* word = isWon() ? "won" : "lost";
  return fmt::format(R"({{"level":{},"result":"{}","score":{},"coins":{},"stars":{}}})", level,
                     result ? word : "open", score, coins, stars);
}

Playthrough::Playthrough(const Rig& rig, Recording recording)
    : rig_(rig), level_(*rig.level()), recording_(std::move(recording)) {}

bool Playthrough::step() {
  if (level_.results() || sinceLastShot_ >= kPatience) return false;
  if (hasFiredLastShot()) ++sinceLastShot_;
  if (level_.collectibles().isPieceTaken()) ++sincePieceTaken_;

  if (level_.instructionsOpen()) {
    rig_.press("Cerrar");
  } else if (wantsToTap()) {
    rig_.tap(kEmptySky);
  } else {
    if (level_.isReadyToAim() && !hasFiredLastShot()) aim();
    rig_.runtime().step();
  }
  return true;
}

bool Playthrough::wantsToTap() const {
  // With a wait of 5, the press raises the count to 6, and this holds until the release resets it.
  // A tap in between would disturb the drag.
  const bool isDragging = !hasFiredLastShot() && framesReady_ > recording_.shots[nextShot_].wait;
  if (isDragging) return false;

  const bool isAsked = level_.shots().waitingForTap();
  if (level_.collectibles().isPieceTaken()) {
    return sincePieceTaken_ >= kReactionTime && (isAsked || level_.isReadyToAim());
  }
  return isAsked && (!hasFiredLastShot() || sinceLastShot_ >= kSettlingTime);
}

void Playthrough::aim() {
  // A wait of 5 puts press, drag and release at counts 5, 6 and 7. A negative wait acts as 0.
  const Shot& shot = recording_.shots[nextShot_];
  // The press, the drag and the release take a frame each.
  const int gestureFrame = framesReady_++ - std::max(shot.wait, 0);
  if (gestureFrame == 0) rig_.runtime().post(pelko::TouchPhase::began, level_.hero().position());
  if (gestureFrame == 1) rig_.runtime().post(pelko::TouchPhase::moved, shot.target());
  if (gestureFrame == 2) {
    rig_.runtime().post(pelko::TouchPhase::ended, shot.target());
    framesReady_ = 0;
    ++nextShot_;
  }
}

Report Playthrough::finish() {
  while (step()) {
  }
  return report();
}

Report Playthrough::report() const {
  // Without results the level is still open, and the stars are given as 0.
  const auto& results = level_.results();
  return {
      .level = recording_.level,
      .result = results ? std::optional(results->outcome) : std::nullopt,
      .score = level_.score(),
      .coins = level_.collectibles().coinsCollected(),
      .stars = results ? results->starsEarned : 0,
  };
}

Report replay(const pelko::Resources& resources, const Recording& recording) {
  const Rig rig(resources);
  // Must come before the playthrough is made, as its constructor dereferences the rig's level.
  rig.enterLevel(recording.level);
  return Playthrough(rig, recording).finish();
}

}  // namespace playtest
