/*
 * Draws the play information on the stage, where the camera does not move it. The score text
 * follows the score's change signal, while lives, the call to tap and the pause button change only
 * when they are told to. The last two start hidden.
 */
#include "engine/hud.h"

#include <algorithm>
#include <utility>

namespace pelko {
namespace {

/// Black bars above and below the stage hide what hangs out of the world, on a screen that shows
/// more than the stage.
void addLetterbox(const Ref<Group>& group) {
  const auto [width, height] = kStageSize;
  // With a stage 320 points high, the bars cover -160 to 0 and 320 to 480.
  group->add<platform::Rectangle>(Rect{0, -height / 2, width, 0}, platform::kBlack);
  group->add<platform::Rectangle>(Rect{0, height, width, height * 1.5F}, platform::kBlack);
}

std::array<Ref<Image>, kLives> addLifeIcons(const Ref<Group>& group, std::string_view image) {
  std::array<Ref<Image>, kLives> icons;
  for (int i = 0; i < kLives; ++i) {
    // The icons stand at x 20, 45, 70 and 95.
    icons[i] = group->add<Image>(image, Size{22, 22}, Vec2{20.0F + 25 * i, 18});
  }
  return icons;
}

}  // namespace

std::string scoreText(int score) {
  return "SCORE : " + formatThousands(score);
}

Hud::Hud(Workshop& shop, Score& score, Callback onPause)
    : scope_(shop.scope),
      lifeIcons_(addLifeIcons(shop.layers.hudGroup, shop.definition.hero.character.lifeIcon)),
      tally_(shop.layers.hudGroup, shop.fonts, shop.textFont, platform::kBlack, {465, 20}),
      tapText_(
          shop.addText(shop.layers.hudGroup, "TAP TO CONTINUE", 45, {249, 203, 64}, {240, 18})),
      pauseButton_(shop.addTapButton(shop.layers.hudGroup, {.id = "PauseButton",
                                                            .image = "pausebtn.png",
                                                            .overImage = "pausebtn-over.png",
                                                            .size = {30, 30},
                                                            .at = {442, 288},
                                                            .onRelease = std::move(onPause)})) {
  addLetterbox(shop.layers.hudGroup);
  // The signal reports only later changes, so the opening score is written here.
  tally_.setText(scoreText(score.score()));
  shop.scope.on(score.changed, [this](int points) { tally_.setText(scoreText(points)); });
  hideTapText();
  showPauseButton(false);
}

void Hud::showLives(int lives) const {
  // With 3 lives left only the icon at x 95 dims, and with 4 none does. The clamp keeps a count
  // below zero from indexing before the first icon. Nothing here brightens an icon again.
  for (int i = std::clamp(lives, 0, kLives); i < kLives; ++i) lifeIcons_[i]->alpha = 0.3F;
}

void Hud::callForTap() {
  const auto blinkTapText = [this] { tapText_->isVisible = !tapText_->isVisible; };
  // Two timers would toggle the text twice a beat, and it would never blink.
  blinkTimer_.cancel();
  // The first toggle comes after 350 ms, so a hidden text appears only then.
  blinkTimer_ = scope_.every(350ms, platform::kEndless, blinkTapText);
}

void Hud::hideTapText() {
  // The timer goes first; left running, it would show the text again at its next beat.
  blinkTimer_.cancel();
  tapText_->isVisible = false;
}

}  // namespace pelko
