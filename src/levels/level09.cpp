/*
 * Builds level 9 in two steps: the sleeping yeti is described first, then listed among the level's
 * objects.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"
#include "objects/sleeper.h"

namespace pelko {

// Under the horns and off the sleeping yeti's belly, without waking him.
LevelDefinition level9() {
  // The three horns travel over the same y range, 50 to 120, but with different last arguments, 2,
  // 4 and 3, so they drift out of step.
  const Sleeper yeti = {
      .asleepImage = "yetih2.png",
      .awakeImage = "yetih.png",
      .outline = "yetih",
      .size = {350, 200},
      .at = {785, 220},
      .myName = "yeti",
      .sleepClipAt = {900, 150},
      .hornSound = "growl.wav",
      .horns = {{{350, 125}, shuttleY(50, 120, 2)},
                {{620, 55}, shuttleY(50, 120, 4)},
                {{485, 95}, shuttleY(50, 120, 3)}},
  };
  // "yeti" in .ignored must match the sleeper's myName, or touching his belly would count as a
  // hit. An explicit nullopt leaves thud empty; omitting the field would give its default instead.
  return {
      .number = 9,
      .title = "- Shhhh, Don't make any Noise -",
      .music = kThirdTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "yeti"},
               .quickEnd = {kPieceName, "corneta"},
               .quickEndDelay = 100ms,
               .thud = std::nullopt},
      .backdrop = {.skies = {kNight}, .trees = kFirstTrees},
      .arrow = {.at = {855, 35}, .legs = {35, 25}, .depth = Depth::overObjects},
      .coins = kTwoBlocksOfCoins,
      .piece = {.image = "objeto8.png", .at = {860, 75}},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              montanaUpYeti({850, 30}),
              yeti,
          },
  };
}

}  // namespace pelko
