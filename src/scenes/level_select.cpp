/*
 * Builds the level grid from the stored progress in `niveles`, then the star total and the back
 * button. Buttons go into the view, while stars and locks go into a stage group of their own. Both
 * ways out, a level or the back button, pass through `leaveFor`, which removes that group before
 * it changes the scene.
 */
#include "scenes/level_select.h"

#include <fmt/core.h>

#include "app/lettering.h"
#include "app/scene_names.h"
#include "app/stores.h"

namespace pelko {
namespace {

constexpr int kColumns = 6;
constexpr Size kStarSize = {15, 15};

}  // namespace

LevelSelect::LevelSelect(Game& game)
    : MenuScene(game, "levels_back.png"), levelMarksGroup_(scope().addStageGroup()) {
  audio().stopAll();
  for (int level = 1; level <= kLevelCount; ++level) addLevel(level);
  addStarTotal();
  addBackButton({30, 30}, [this] { leaveFor("loadmainmenu"); });
}

// Levels count from 1, but rows and columns from 0: level 8 gets row 1, column 1 and its centre at
// (130, 90). Its three possible stars sit at x offsets of -10, 5 and 20.
void LevelSelect::addLevel(int level) {
  const int row = (level - 1) / kColumns;
  const int column = (level - 1) % kColumns;
  const Vec2 centre = {60.0F + 70 * column, 30.0F + 60 * row};
  const Ref<Button> button =
      addButton(scope(), view(),
                {.id = fmt::format("Level{}Button", level),
                 .image = fmt::format("level{}-act.png", level),
                 .size = {60, 50},
                 .at = centre,
                 .actsOnce = true,
                 .onRelease = [this, level] { leaveFor(levelIntroName(level)); }});
  // This changes only visibility, so a locked level, made inactive below, stays inactive when its
  // button appears.
  showAfter(200ms, button);

  for (int star = 0; star < starsOf(game().niveles, level); ++star) {
    levelMarksGroup_->add<Image>("star.png", kStarSize, centre + Vec2{15.0F * star - 10, 20});
  }
  if (!isUnlocked(game().niveles, level)) {
    button->isActive = false;
    levelMarksGroup_->add<Image>("candado.png", Size{20, 20}, centre + Vec2{25, 15});
  }
}

void LevelSelect::addStarTotal() {
  // Summed afresh from the stored stars each time the scene is built; the figure after the slash
  // is the most that all levels can give.
  int sum = 0;
  for (int level = 1; level <= kLevelCount; ++level) sum += starsOf(game().niveles, level);
  const Tally total(view(), runtime().fonts, pickFont(runtime().device), {244, 76, 32}, {450, 310});
  total.setText(fmt::format("{}/{}", formatThousands(sum), kLevelCount * kStarsPerLevel));
  view()->add<Image>("star.png", kStarSize, Vec2{460, 310});
}

void LevelSelect::leaveFor(std::string_view scene) {
  // It taps only while effects are on, as every other button does: a player who has switched the
  // effects off has asked for silence from all of them.
  playTap();
  levelMarksGroup_->remove();
  changeScene(scene);
}

}  // namespace pelko
