/*
 * Measures how forgiving a recording or a level is, by playing many varied recordings and counting
 * how they end. One generator shifts every shot of a given recording a little, and the other draws
 * single first shots at random; both depend only on their arguments and the seed. The caller's
 * Trials plays the list, a Tally counts the endings, and the reports return it as JSON.
 */
#include "playtest/hand.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/config.h"
#include "engine/catapult.h"
#include "levels/levels.h"
#include "platform/core/random.h"
#include "playtest/project.h"
#include "playtest/recording.h"

namespace playtest {
namespace {

constexpr int kHandRepeats = 200;
constexpr int kFirstShots = 2000;
constexpr int kHandReach = 4;
constexpr int kHandDelay = 10;

constexpr int kStageRight = static_cast<int>(pelko::kStageSize.width);
constexpr int kStageBottom = static_cast<int>(pelko::kStageSize.height);

nlohmann::ordered_json toJson(int level, const Tally& tally) {
  return {{"level", level},     {"tries", tally.tries()}, {"won", tally.won},
          {"lost", tally.lost}, {"open", tally.open},     {"keyReached", tally.keyReached}};
}

}  // namespace

// A result that is not a win counts as lost, and no result at all as open, so each trial adds one
// to `tries()`. The gate is counted apart from that.
void Tally::count(const Trial& trial) {
  if (trial.report.isWon()) {
    ++won;
  } else if (trial.report.result) {
    ++lost;
  } else {
    ++open;
  }
  if (trial.isGateOpen) ++keyReached;
}

std::vector<Recording> handRepeatsOf(const Recording& recording, int count, std::uint32_t seed) {
  platform::Random random(seed);
  std::vector<Recording> repeats(count, recording);
  for (Recording& repeat : repeats) {
    for (Shot& shot : repeat.shots) {
      // Braces evaluate from left to right, so wait, x and y are drawn in that order, and another
      // order would change the tries of a seed. A wait of 3 with an error of -10 becomes 0.
      shot = {std::max(shot.wait + random.between(-kHandDelay, kHandDelay), 0),
              std::clamp(shot.x + random.between(-kHandReach, kHandReach), 0, kStageRight),
              std::clamp(shot.y + random.between(-kHandReach, kHandReach), 0, kStageBottom)};
    }
  }
  return repeats;
}

std::vector<Recording> firstShotsOf(int level, int count, std::uint32_t seed) {
  const platform::Rect area = pelko::releaseArea(pelko::levelDefinition(level).catapult);
  // Rounds inwards, so that whole points stay inside the area: 10.2 to 20.8 becomes 11 to 20.
  const auto within = [](float low, float high) {
    return std::pair{static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high))};
  };
  const auto [left, right] = within(area.left, area.right);
  const auto [top, bottom] = within(area.top, area.bottom);

  platform::Random random(seed);
  std::vector<Recording> shots(count, Recording{level});
  for (Recording& shot : shots) {
    const int wait = random.between(1, kLongestSearchedWait);
    const int x = random.between(left, right);
    shot.shots.push_back({wait, x, random.between(top, bottom)});
  }
  return shots;
}

Tally tally(Trials& trials, const std::vector<Recording>& recordings) {
  Tally found;
  for (const Trial& trial : trials.run(recordings)) found.count(trial);
  return found;
}

std::vector<Recording> handTriesOf(const Recording& recording) {
  // With the seed fixed, each call gives the same list, so what is played ahead matches what
  // `handReport` tallies.
  return handRepeatsOf(recording, kHandRepeats, 1);
}

std::string handReport(Trials& trials, const Recording& recording) {
  return toJson(recording.level, tally(trials, handTriesOf(recording))).dump();
}

std::string pullsReport(Trials& trials, int level) {
  return toJson(level, tally(trials, firstShotsOf(level, kFirstShots, 1))).dump();
}

}  // namespace playtest
