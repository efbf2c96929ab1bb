/*
 * Returns one level as plain data, in which names tie the shot's settings to the objects listed
 * further down.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/scenery.h"

namespace pelko {

// From drum to drum, all the way round to the rock behind the catapult.
LevelDefinition level30() {
  // The ignored names must equal the names that the objects carry. drum() names every drum
  // "tambor", so one entry covers all ten here, while the logs match only through their own
  // named("troncos"). This arrow bobs along x, so its legs 160 and 150 are x positions beside its
  // place at x 150.
  return {
      .number = 30,
      .title = "- BongoMania -",
      .music = kThirdTune,
      .hero = {.character = kPelko, .body = kDullBody},
      .shot = {.ignored = {kCoinName, "tambor", "troncos"}, .trail = kLongTrail},
      .backdrop = {.skies = {kDay}, .trees = kMixedTrees},
      .arrow = {.at = {150, 50}, .rotation = 90, .bobAxis = Axis::x, .legs = {160, 150}},
      .coins = kTwoArchesOfCoins,
      .piece = {.image = "objeto2.png", .at = {50, 48}},
      .objects =
          {
              arribaMontana3({110, 60}),
              troncosPie({270, 255}).named("troncos"),
              tambor({800, 230}).rotated(-25),
              tambor({790, 20}).rotated(200),
              tambor({660, 210}).rotated(50),
              tambor({900, 100}).rotated(-75),
              tambor({380, 250}).rotated(-25),
              tambor({600, 20}).rotated(210),
              tambor({350, 10}).rotated(185),
              tambor({580, 240}).rotated(-45),
              tambor({20, 190}).rotated(60),
              tambor({910, 180}).rotated(-60),
          },
  };
}

}  // namespace pelko
