#pragma once

#include <array>
#include <string>

#include "app/lettering.h"
#include "engine/play.h"
#include "engine/workshop.h"

namespace pelko {

inline constexpr int kLives = 4;

/// How the HUD and the results panel write a score.
std::string scoreText(int score);

/// What lies over the world during play: lives, score, the call to tap, and the pause button.
class Hud {
 public:
  /// Shows the score as it changes.
  Hud(Workshop& shop, Score& score, Callback onPause);

  /// Dims the icons of the lives that are spent, from the right.
  void showLives(int lives) const;

  /// Leaves the score to the results panel.
  void onResultsShown() const { tally_.group()->remove(); }

  /// The text blinks until it is hidden.
  void callForTap();
  void hideTapText();

  bool isPauseButtonShown() const { return pauseButton_->isVisible; }
  void showPauseButton(bool isShown) const { pauseButton_->setAvailable(isShown); }

 private:
  Scope& scope_;
  std::array<Ref<Image>, kLives> lifeIcons_;
  Tally tally_;
  Ref<Text> tapText_;
  Ref<Button> pauseButton_;
  Handle blinkTimer_;
};

}  // namespace pelko
