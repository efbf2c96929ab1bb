/*
 * Builds level 10, with the piece set inside a single maze-like rock.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Find the way into the hollow rock.
LevelDefinition level10() {
  // The sky borrows .left from kAfternoon and names its own second image, so edits to the preset's
  // other half do not reach this level.
  return {
      .number = 10,
      .title = "- Hollow Rock -",
      .music = kFirstTune,
      .hero = {.character = kPelko, .body = kLightBody},
      .shot = {.trail = kLongTrail},
      .backdrop = {.skies = {{kAfternoon.left, "bkg_der_tardeN.png"}},
                   .clouds = cloudsAt(160),
                   .trees = kSecondTrees},
      .arrow = {.at = {860, 50}, .legs = {40, 50}},
      .coins = kTwoBlocksOfCoins,
      .piece = {.image = "objeto1.png", .at = {860, 230}},
      .objects = {rocasMaze({790, 175})},
  };
}

}  // namespace pelko
