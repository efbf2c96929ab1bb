#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// The drum is a decoy: the rock is a dragon's head, and the way in is through its jaws.
LevelDefinition level27() {
  // clang-format off
  constexpr CoinPlaces kCoins = {{
      {440, 35}, {440, 55}, {440, 75}, {440, 95}, {460, 35},
      {460, 55}, {460, 75}, {460, 95}, {420, 65}, {480, 65}}};
  // clang-format on
  return {
      .number = 27,
      .title = "- Not What It Seems -",
      .music = kThirdTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "aspas", "pivote", "tambor"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon}, .trees = kSecondTrees},
      .arrow = {.at = {840, 35}, .legs = {35, 45}, .depth = Depth::overObjects},
      .coins = kCoins,
      .piece = {.image = "objeto7.png", .at = {840, 100}},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              topMountain({785, 70}),
              tambor1({710, 220}).moving(shuttleX(710, 740, 2)),
              freeBlades(pivote({350, 110}).moving(shuttleY(100, 180, 2))),
              freeBlades(pivote({530, 140}).moving(shuttleY(140, 190, 2))),
              rueda({440, 220}).turning(3),
              rueda({875, 195}).turning(-2),
          },
  };
}

}  // namespace pelko
