/*
 * Builds level 12, a scatter of five V-shaped log props above a small cradle that holds the piece.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Bounce down through the logs into the cradle.
LevelDefinition level12() {
  // The trees are renamed "arboles" to match the entry in .ignored, so change both strings
  // together. Cradle, piece and arrow are lined up near x 690 to 695, so they too should move as
  // one.
  return {
      .number = 12,
      .title = "- Choose the Right Path -",
      .music = kThirdTune,
      .hero = {.character = kPelko, .body = kLightBody},
      .shot = {.ignored = {kCoinName, "troncos", "arboles"}, .trail = kLongTrail},
      .backdrop = {.skies = {kNight},
                   .clouds = cloudsAt(160, 210, 180, 220),
                   .trees = kSecondTrees},
      .arrow = {.at = {695, 200}, .legs = {190, 200}},
      .coins = kFourColumnsOfCoins,
      .piece = {.image = "objeto1.png", .at = {695, 238}},
      .objects =
          {
              bigTrees({620, 170}).named("arboles"),
              troncosV({720, 140}),
              troncosV({800, 110}),
              troncosV({895, 90}),
              troncosV({870, 170}),
              troncosV({800, 210}),
              troncosUPeq({690, 250}),
          },
  };
}

}  // namespace pelko
