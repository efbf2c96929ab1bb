#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Follow the arc of coins to the piece over the cabin. Here even a coin counts as a hit.
LevelDefinition level1() {
  // clang-format off
  constexpr CoinPlaces kCoins = {{
      {300, 135}, {350, 115}, {400, 95}, {450, 75}, {500, 65},
      {550, 65}, {600, 65}, {650, 75}, {700, 85}, {750, 105}}};
  // clang-format on
  return {
      .number = 1,
      .title = "- Get, Set, Go -",
      .instructions = "instruc01.png",
      .music = kFirstTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {}, .quickEnd = {kPieceName, kGroundName}},
      .backdrop = {.skies = {kDay}, .trees = kFirstTrees},
      .arrow = {.at = {820, 50}, .legs = {50, 60}},
      .coins = kCoins,
      .numbersItsCoins = true,
      .piece = {.image = "objeto1.png", .at = {820, 118}},
      .objects =
          {
              casaNivel1({850, 215}),
              beware({740, 255}).withBody(kPlainBox),
          },
  };
}

}  // namespace pelko
