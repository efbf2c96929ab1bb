#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Over the trees and down onto the log pile.
LevelDefinition level2() {
  // clang-format off
  constexpr CoinPlaces kCoins = {{
      {300, 80}, {350, 55}, {400, 45}, {450, 35}, {500, 30},
      {550, 30}, {600, 35}, {650, 45}, {700, 55}, {750, 80}}};
  // clang-format on
  return {
      .number = 2,
      .title = "- Don't Hit the Trees -",
      .introDelay = 1000ms,
      .music = kSecondTune,
      .hero = {.character = kPelko, .frameRepeat = 3},
      .shot = {.ignored = {kCoinName, "casa", "rotulo"},
               .quickEnd = {kPieceName, kGroundName},
               .trail = kLongTrail},
      .backdrop = {.skies = {kAfternoon}, .trees = kSecondTrees},
      .arrow = {.at = {865, 170}, .legs = {160, 170}},
      .coins = kCoins,
      .piece = {.image = "objeto2.png", .at = {870, 211}},
      .objects =
          {
              bigTrees({550, 170}),
              troncosPie({870, 255}),
          },
  };
}

}  // namespace pelko
