#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Drop between two spires onto a piece that will not keep still.
LevelDefinition level11() {
  // clang-format off
  constexpr CoinPlaces kCoins = {{
      {400, 55}, {440, 35}, {440, 55}, {440, 75}, {480, 55},
      {670, 95}, {710, 75}, {750, 95}, {790, 75}, {830, 95}}};
  // clang-format on
  return {
      .number = 11,
      .title = "- Moving Parts -",
      .music = kSecondTune,
      .hero = {.character = kDorna},
      .shot = {.quickEnd = {kPieceName, "palo"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kAfternoon}, .trees = kFirstTrees},
      .arrow = {.at = {750, 55}, .legs = {55, 65}, .depth = Depth::overObjects},
      .coins = kCoins,
      .piece = {.image = "objeto8.png", .at = {720, 220}, .motion = shuttleX(720, 800, 3)},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              peak({620, 180}),
              peak({900, 180}),
              palo({530, 125}).named("tronco").behindGround().moving(shuttleY(50, 120, 2)),
              palo({800, 125}).rotated(90).behindGround().moving(shuttleX(720, 800, 2)),
          },
  };
}

}  // namespace pelko
