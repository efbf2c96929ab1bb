#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Flat enough to get in under the overhang.
LevelDefinition level3() {
  // clang-format off
  constexpr CoinPlaces kCoins = {{
      {250, 135}, {300, 115}, {350, 95}, {400, 75}, {450, 65},
      {500, 75}, {550, 85}, {600, 105}, {650, 135}, {700, 155}}};
  // clang-format on
  return {
      .number = 3,
      .title = "- It looks like a Cave -",
      .music = kThirdTune,
      .hero = {.character = kDorna, .frameRepeat = 3},
      .shot = {.quickEnd = {kPieceName, kGroundName}, .trail = kShortBoldTrail},
      .backdrop = {.skies = {kDay}, .trees = kFirstTrees},
      .arrow = {.at = {860, 150}, .legs = {140, 150}, .depth = Depth::front},
      .coins = kCoins,
      .piece = {.image = "objeto7.png", .at = {860, 210}, .depth = Depth::front},
      .shapes = ShapeSetName::formas_guiss,
      .objects = {salienteMon({885, 150})},
  };
}

}  // namespace pelko
