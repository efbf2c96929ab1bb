#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "playtest/trials.h"

namespace playtest {

struct Survey {
  int shots = 0;
  int wins = 0;

  /// The wins, counted by their route.
  std::map<std::string, int> routes;
};

struct Solution {
  Recording recording;
  int winningNeighbours = 0;
};

/// Searches a level's aims and timings. The same level and effort give the same answers.
class Solver {
 public:
  /// `effort` is the number of random shots that each search starts from, and `workers` the number
  /// of games that play at once.
  Solver(const pelko::Resources& resources, int level, int effort,
         std::size_t workers = platform::coreCount());

  /// Tries first shots spread evenly over the whole stage and six seconds of waiting.
  Survey survey();

  /// The win that a hand can best repeat, of those whose route holds `via`. By way of
  /// "nothing" is a clean flight.
  std::optional<Solution> findWin(const std::string& via = "");

  std::optional<Solution> findThreeStars();

 private:
  using Merit = std::function<float(const Trial&)>;

  /// Tries shots that follow `opening`, closing in on the best. Returns them, best first.
  std::vector<Trial> search(const Recording& opening, const Merit& merit);

  /// Of these, and of what lies near them, the recording with the most neighbours that pass.
  std::optional<Solution> steadiest(const std::vector<Trial>& candidates,
                                    const std::function<bool(const Trial&)>& passes);

  Shot randomShot(const pelko::Rect& area);
  Shot nudged(Shot shot, int reach);

  Trials trials_;
  platform::Random random_{1};
  int level_;
  int effort_;

  /// Shots that have won, whose aims are worth trying again at other moments.
  std::vector<Shot> goodShots_;
};

}  // namespace playtest
