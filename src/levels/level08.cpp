/*
 * Builds level 8 around one turning U of logs that encloses the piece.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Arrive just as the turning U opens towards the shot.
LevelDefinition level8() {
  // The piece at {855, 180} lies within 5 of the U's own {850, 175} on both axes, so move the two
  // together.
  return {
      .number = 8,
      .title = "- Good Timing is Required -",
      .music = kSecondTune,
      .hero = {.character = kPelko, .body = kLightBody},
      .shot = {.trail = kLongTrail},
      .backdrop = {.skies = {kAfternoon}, .clouds = cloudsAt(160), .trees = kSecondTrees},
      .arrow = {.at = {855, 80}, .legs = {70, 80}},
      .coins = kHexagonOfCoins,
      .piece = {.image = "objeto1.png", .at = {855, 180}},
      .objects = {troncosU({850, 175}).turning(2)},
  };
}

}  // namespace pelko
