/*
 * Builds level 13, where a house, two sets of blades and a sliding stick guard a piece that itself
 * moves.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// Round Pelko's house and down through the blades.
LevelDefinition level13() {
  // For the second blades, moving() is applied to the pivote before freeBlades takes it, so the
  // pivot does the sliding, from x 870 to 835. The piece ranges over x 800 to 830 while its arrow
  // stays at 810.
  return {
      .number = 13,
      .title = "- A piece around the Corner -",
      .music = kFirstTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "aspas"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon}, .trees = kFirstTrees},
      .arrow = {.at = {810, 55}, .legs = {55, 65}, .depth = Depth::overObjects},
      .coins = kZigzagOfCoins,
      .piece = {.image = "objeto9.png", .at = {810, 230}, .motion = shuttleX(800, 830, 2)},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              casaPelko({640, 190}),
              troncosIv({715, 250}),
              troncosIv({935, 250}),
              palito({730, 200}).rotated(90).behindGround().moving(shuttleX(730, 775, 2)),
              freeBlades(pivote({730, 100})),
              freeBlades(pivote({870, 150}).moving(shuttleX(835, 870, 1))),
          },
  };
}

}  // namespace pelko
