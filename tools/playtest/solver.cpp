#include "playtest/solver.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "playtest/recording.h"

namespace playtest {
namespace {

/// Pulls that send the hero up and into the world. Few levels need any other.
constexpr pelko::Rect kUsualPulls = {0, 150, 130, 320};

constexpr int kRefinements = 8;
constexpr std::size_t kParents = 40;
constexpr std::size_t kCandidates = 40;
constexpr int kAllNeighbours = 75;

/// How many trials each worker is given at least, where a search could give it fewer.
constexpr std::size_t kTrialsPerWorker = 8;

/// With fewer, a win is a fluke that no hand could repeat.
constexpr int kEnoughNeighbours = 25;

/// Keeps a shot far enough from the edges for all its neighbours to be shots too.
Shot keptInside(Shot shot) {
  return {std::max(shot.wait, 1),
          std::clamp(shot.x, 2, static_cast<int>(pelko::kStageSize.width) - 2),
          std::clamp(shot.y, 2, static_cast<int>(pelko::kStageSize.height) - 2)};
}

/// Greater for a trial that got further: to the key, towards the piece, to the win.
float progress(const Trial& trial) {
  if (trial.report.isWon()) return 3000;
  return (trial.isGateOpen ? 2000 : 1000) - trial.miss;
}

bool hasThreeStars(const Trial& trial) {
  return trial.report.stars == pelko::kStarsPerLevel;
}

float progressToStars(const Trial& trial) {
  return progress(trial) + std::min(trial.report.coins, pelko::kCoinsForStars.back()) * 10.0F;
}

/// For a shot that is to prepare a later one, and so must not end the level.
float haul(const Trial& trial) {
  if (trial.report.result) return -1;
  return trial.report.coins + (trial.isGateOpen ? 10 : -trial.miss / 1000);
}

}  // namespace

Solver::Solver(const pelko::Resources& resources, int level, int effort, std::size_t workers)
    : trials_(resources, workers), level_(level), effort_(effort) {}

Survey Solver::survey() {
  std::vector<Recording> recordings(4 * effort_);
  for (Recording& recording : recordings) recording = {level_, {randomShot(pelko::kStageBounds)}};

  Survey survey;
  for (const Trial& trial : trials_.run(recordings)) {
    ++survey.shots;
    if (!trial.report.isWon()) continue;
    ++survey.wins;
    ++survey.routes[trial.route];
    goodShots_.push_back(trial.recording.shots.back());
  }
  return survey;
}

std::optional<Solution> Solver::findWin(const std::string& via) {
  const auto isOnRoute = [&](const Trial& t) {
    return via == "nothing" ? t.route.empty() : t.route.find(via) != std::string::npos;
  };
  const auto wins = [&](const Trial& t) { return t.report.isWon() && isOnRoute(t); };
  const auto merit = [&](const Trial& t) { return progress(t) - (isOnRoute(t) ? 0 : 1500); };

  const std::vector<Trial> firstShots = search({level_}, merit);
  std::optional<Solution> best = steadiest(firstShots, wins);
  const bool hasKey = !std::ranges::all_of(firstShots, &Trial::isGateOpen);
  if (!hasKey) return best;

  // One shot for the key and another for the piece may well be steadier than one for both.
  const auto opensGate = [](const Trial& t) { return t.isGateOpen && !t.report.result; };
  if (const auto opening = steadiest(firstShots, opensGate)) {
    const auto inTwo = steadiest(search(opening->recording, merit), wins);
    if (inTwo && (!best || inTwo->winningNeighbours > best->winningNeighbours)) best = inTwo;
  }
  return best;
}

std::optional<Solution> Solver::findThreeStars() {
  Recording opening = {level_};
  std::optional<Solution> found;
  for (int shot = 0; shot < pelko::kLives; ++shot) {
    const auto solution = steadiest(search(opening, progressToStars), hasThreeStars);
    if (solution && (!found || solution->winningNeighbours > found->winningNeighbours)) {
      found = solution;
    }
    if (found && found->winningNeighbours >= kEnoughNeighbours) break;

    // Spend this shot on coins and the key instead.
    const std::vector<Trial> hauls = search(opening, haul);
    const float best = haul(hauls.front());
    const auto next = steadiest(hauls, [&](const Trial& t) { return haul(t) >= std::floor(best); });
    if (!next) break;
    opening = next->recording;
  }
  return found;
}

std::vector<Trial> Solver::search(const Recording& opening, const Merit& merit) {
  std::set<Recording> tried;
  std::vector<Trial> trials;
  const auto tryShots = [&](int count, const auto& makeShot) {
    std::vector<Recording> recordings;
    for (int i = 0; i < count; ++i) {
      Recording recording = opening.followedBy(keptInside(makeShot(i)));
      if (tried.insert(recording).second) recordings.push_back(std::move(recording));
    }
    for (Trial& trial : trials_.run(recordings)) trials.push_back(std::move(trial));
    std::ranges::stable_sort(trials, std::greater(), merit);
  };

  tryShots(effort_,
           [&](int i) { return randomShot(i % 4 == 0 ? pelko::kStageBounds : kUsualPulls); });
  tryShots(goodShots_.empty() ? 0 : effort_ / 4, [&](int i) {
    Shot shot = goodShots_[i % goodShots_.size()];
    if (i >= std::ssize(goodShots_)) shot.wait = random_.between(1, kLongestSearchedWait);
    return shot;
  });
  for (int round = 0; round < kRefinements; ++round) {
    const std::size_t parents = std::min(kParents, trials.size());
    tryShots(effort_ / kRefinements, [&](int i) {
      return nudged(trials[i % parents].recording.shots.back(), kRefinements - round);
    });
  }
  return trials;
}

std::optional<Solution> Solver::steadiest(const std::vector<Trial>& candidates,
                                          const std::function<bool(const Trial&)>& passes) {
  std::optional<Solution> best;
  const auto isSteadiestFound = [&] { return best && best->winningNeighbours == kAllNeighbours; };
  const auto consider = [&](const Recording& recording) {
    if (isSteadiestFound()) return;
    if (!passes(trials_.run({recording}).front())) return;
    const auto count = std::ranges::count_if(trials_.run(neighboursOf(recording)), passes);
    if (!best || count > best->winningNeighbours) best = {recording, static_cast<int>(count)};
  };
  // With many workers, the neighbours of a few candidates are played side by side, so that each
  // worker has several to play and few wait for the last. They are still considered one by one:
  // only once one of them has every neighbour pass are those of the others played in vain.
  const auto neighbourCount = static_cast<std::size_t>(kAllNeighbours);
  const std::size_t together =
      (trials_.workerCount() * kTrialsPerWorker + neighbourCount - 1) / neighbourCount;
  const auto considerAll = [&](const std::vector<Recording>& recordings) {
    for (std::size_t first = 0; first < recordings.size(); first += together) {
      if (isSteadiestFound()) return;
      const std::size_t end = std::min(first + together, recordings.size());
      std::vector<Recording> neighbours;
      for (std::size_t i = first; i < end; ++i) {
        if (!passes(trials_.run({recordings[i]}).front())) continue;
        const std::vector<Recording> near = neighboursOf(recordings[i]);
        neighbours.insert(neighbours.end(), near.begin(), near.end());
      }
      trials_.run(neighbours);
      for (std::size_t i = first; i < end; ++i) consider(recordings[i]);
    }
  };

  std::vector<Recording> chosen;
  for (const Trial& trial : candidates) {
    if (!passes(trial)) continue;
    chosen.push_back(trial.recording);
    if (trial.report.isWon()) goodShots_.push_back(trial.recording.shots.back());
    if (chosen.size() == kCandidates) break;
  }
  considerAll(chosen);

  // Walk on towards the middle of the best one's region.
  for (int before = 0; best && best->winningNeighbours > before;) {
    before = best->winningNeighbours;
    const Recording centre = best->recording;
    std::vector<Recording> nearby(kCandidates, centre);
    for (std::size_t i = 0; i < nearby.size(); ++i) {
      Shot& shot = nearby[i].shots[i % centre.shots.size()];
      shot = keptInside(nudged(shot, 2));
    }
    // Played side by side first, rather than one after another as they are considered.
    trials_.run(nearby);
    considerAll(nearby);
  }
  return best;
}

Shot Solver::randomShot(const pelko::Rect& area) {
  const auto between = [this](float low, float high) {
    return random_.between(static_cast<int>(low), static_cast<int>(high));
  };
  return {between(1, kLongestSearchedWait), between(area.left, area.right),
          between(area.top, area.bottom)};
}

Shot Solver::nudged(Shot shot, int reach) {
  const auto step = [&] { return random_.between(-reach, reach); };
  return shot + Shot{step(), step(), step()};
}

}  // namespace playtest
