#pragma once

#include <optional>

#include "app/vocabulary.h"
#include "engine/contacts.h"
#include "engine/outcome.h"

namespace pelko {

/// The points of a visit. The collectibles and the win add to them; the HUD shows them in play.
class Score {
 public:
  int score() const { return score_; }

  /// Not below 0.
  void setScore(int points);

  /// After every change, with the new score.
  platform::Signal<int> changed;

 private:
  int score_ = 0;
};

struct Results {
  Outcome outcome = Outcome::lost;

  /// With the bonus of a win.
  int score = 0;
  int bestScore = 0;
  int starsEarned = 0;
};

/// How a visit ended, once it has. Nothing changes it afterwards: the round of shots and the
/// collectibles ask it before they act, and the results panel shows it.
class LevelEnd {
 public:
  /// The results are shown as soon as the visit ends.
  bool resultsShown() const { return results_.has_value(); }
  const std::optional<Results>& results() const { return results_; }

  /// Ends the visit. Returns false, having done nothing, if it is over already.
  bool settle(const Results& results);

 private:
  std::optional<Results> results_;
};

/// What the components of a level share while it is played. Each piece has one owner here, which
/// the others ask; what they build with is in the `Workshop`.
struct Play {
  explicit Play(Scope& scope) : contacts(scope) {}

  Contacts contacts;
  Score score;
  LevelEnd end;

  /// Emitted last in every frame of play, for devices that watch for a loss.
  platform::Signal<> endTests;

  /// When play stops for a pause or the results, and when a pause ends, for what stands still
  /// whenever the game does.
  platform::Signal<> halted;
  platform::Signal<> resumed;
};

}  // namespace pelko
