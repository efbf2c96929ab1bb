/*
 * Lays out the end of a level on the HUD group, in an order that matters for what covers what: the
 * shade, the Share button of a win, the board, then the other buttons and the texts. A loss gets
 * neither a Share button, a Next button nor a revealed score. Most pieces are added at once and
 * brought in by tweens or a timer on the scene's scope.
 */
#include "engine/results_panel.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "app/lettering.h"
#include "app/scene_names.h"
#include "engine/hud.h"

namespace pelko {
namespace {

// The alpha is set to 0 first, so that the tween has the full way to go to 1 in half a second.
void fadeIn(Workshop& shop, const Ref<Node>& node) {
  node->alpha = 0;
  shop.scope.tween(node, {.alpha = 1, .time = 500ms});
}

/// It slips behind the board unseen, and then drops out from under it.
void addShareButton(Workshop& shop, Callback share) {
  constexpr Vec2 kPlace = {310, 255};
  const Ref<Button> button =
      shop.addTapButton(shop.layers.hudGroup, {.id = "FacebookButton",
                                               .image = "facebookbtn.png",
                                               .overImage = "facebookbtn-over.png",
                                               .size = {200, 40},
                                               .at = kPlace,
                                               .onRelease = std::move(share)});
  button->alpha = 0;
  // Second half of the move: the button returns from y 235 to its own place at 255 and becomes
  // visible on the way, in a tenth of a second.
  const auto drop = [&shop, button, y = kPlace.y] {
    shop.scope.tween(button, {.y = y, .alpha = 1, .time = 100ms});
  };
  shop.scope.tween(
      button, {.y = 235, .time = 500ms, .easing = platform::Easing::inOutExpo, .onComplete = drop});
}

void addBoard(Workshop& shop, bool isWon) {
  const Ref<Group>& group = shop.layers.hudGroup;
  fadeIn(shop,
         group->add<Image>("tablon.png", isWon ? Size{390, 154} : Size{370, 150}, Vec2{240, 165}));
  group
      ->add<Clip>(platform::numberedFrames(isWon ? "win" : "lose", 20, 3), Size{100, 100},
                  Vec2{140, 165})
      ->play({.loops = false});
  group->add<Image>(isWon ? "youwin.png" : "youlose.png", Size{175, 60}, Vec2{300, 120});
}

void addSceneButtons(Workshop& shop, bool isWon) {
  // The row starts further left after a win to make room for a third button: x is 227, 299 and 371
  // then, against 266 and 338 after a loss.
  float x = isWon ? 227 : 266;
  // Takes `x` by reference, and each call moves it on by 72, so the order of the calls is the
  // order on the screen.
  const auto add = [&](std::string_view id, std::string_view picture, std::string scene) {
    fadeIn(shop, shop.addTapButton(shop.layers.hudGroup,
                                   {.id = id,
                                    .image = fmt::format("{}.png", picture),
                                    .overImage = fmt::format("{}-over.png", picture),
                                    .size = {60, 60},
                                    .at = {x, 186},
                                    .onRelease = shop.leaveFor(std::move(scene))}));
    x += 72;
  };
  const int level = shop.definition.number;
  add("MenuButton", "menubtn", "loadmainmenu");
  add("RestartButton", "restartbtn", levelIntroName(level));
  if (isWon) add("NextButton", "nextlevelbtn", levelIntroName(levelAfter(level)));
}

// The text is complete from the start but hidden for a second. The timer holds the group's handle,
// not the local `tally`, which is gone by the time it fires.
void revealScore(Workshop& shop, int score) {
  const Tally tally(shop.layers.hudGroup, shop.fonts, shop.textFont, platform::kBlack, {450, 30});
  tally.setText(scoreText(score));
  const Ref<Group>& texts = tally.group();
  texts->isVisible = false;
  shop.scope.after(1000ms, [texts] { texts->isVisible = true; });
}

}  // namespace

void showResultsPanel(Workshop& shop, const Results& results, Callback share) {
  const Ref<Group>& group = shop.layers.hudGroup;
  const bool isWon = results.outcome == Outcome::won;

  // Added fully transparent, then darkened to 0.65 by the tween.
  shop.scope.tween(Workshop::addShade(group, 0), {.alpha = 0.65F, .time = 200ms});
  // Must come before the board, which hides the button while it moves up.
  if (isWon) addShareButton(shop, std::move(share));
  addBoard(shop, isWon);
  addSceneButtons(shop, isWon);
  if (isWon) revealScore(shop, results.score);
  shop.addText(group, "Best Score For This Level: " + formatThousands(results.bestScore), 45,
               {228, 228, 228}, {15, 304}, platform::kCentreLeft);
  // The stars stand 40 points apart: three of them are at x 300, 340 and 380. A loss has 0 stars,
  // so the loop adds none.
  for (int star = 0; star < results.starsEarned; ++star) {
    fadeIn(shop, group->add<Image>("star.png", Size{22, 22}, Vec2{300.0F + 40 * star, 65}));
  }
}

}  // namespace pelko
