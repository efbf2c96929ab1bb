/*
 * Builds level 6, whose single object is an aspas renamed "cruz".
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Past the arms of a slowly turning cross.
LevelDefinition level6() {
  // The arrow's legs are y values: it starts at 130 and bobs up to 110, above the piece at 175.
  return {
      .number = 6,
      .title = "- Give me a Hand -",
      .music = kThirdTune,
      .hero = {.character = kPelko},
      .backdrop = {.skies = {kDay}, .trees = kFirstTrees},
      .arrow = {.at = {850, 130}, .legs = {130, 110}},
      .coins = kTwoCrossesOfCoins,
      .piece = {.image = "objeto1.png", .at = {850, 175}},
      .objects = {aspas({750, 175}).named("cruz").turning(-1)},
  };
}

}  // namespace pelko
