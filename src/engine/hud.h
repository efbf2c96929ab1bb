#pragma once

#include <array>

#include "app/lettering.h"
#include "engine/workshop.h"

namespace pelko {

inline constexpr int kLives = 4;

/// What lies over the world during play: lives, score, the call to tap, and the pause button.
class Hud {
 public:
  Hud(Workshop& shop, Callback onPause);

  /// Dims the icons of the lives that are spent, from the right.
  void showLives(int lives) const;

  int score() const { return score_; }
  void setScore(int points);

  /// The score texts, which the results panel takes over.
  const Ref<Group>& scoreTexts() const { return tally_.group(); }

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
  int score_ = 0;
};

}  // namespace pelko
