/*
 * Builds level 25, a box made of two walls and a gate for its lid, with the key that opens it hung
 * elsewhere.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/gate.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// Fetch the key to lift the lid, then drop into the box.
LevelDefinition level25() {
  // The gate at x 840 is midway between the walls at 800 and 880 and turned by 90 to lie across
  // them, over the piece at y 260. "llave" is in .ignored so that fetching the key is not a hit.
  // The blades slide over x 800 to 870, across the opening.
  return {
      .number = 25,
      .title = "- Open the Gate -",
      .instructions = "instruc25.png",
      .music = kFirstTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "llave"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon}, .trees = kSecondTrees},
      .arrow = {.at = {840, 35}, .legs = {35, 45}, .depth = Depth::overObjects},
      .coins = kTwoCrossesOfCoins,
      .piece = {.image = "objeto7.png", .at = {840, 260}, .depth = Depth::overObjects},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              montanaUpYeti({850, 30}),
              peak({650, 200}),
              pared({800, 250}),
              pared({880, 250}),
              KeyAndGate{.gateAt = {840, 215}, .gateRotation = 90, .keyAt = {680, 60}},
              freeBlades(pivote({870, 130}).moving(shuttleX(800, 870, 2))),
              guante({450, 50}).moving(shuttleY(50, 120, 2)),
              rueda({450, 200}).turning(-5),
          },
  };
}

}  // namespace pelko
