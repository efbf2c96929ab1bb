/*
 * Builds level 22, a night-free canyon with no ground, crossed from a raised catapult past two
 * wheels.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// From a raised catapult, over two wheels and a canyon.
LevelDefinition level22() {
  // The ledge at y 290 goes with kRaisedCatapult, so adjust them together. The wheels turn
  // opposite ways, -3 and 4, and thud is explicitly left empty.
  return {
      .number = 22,
      .title = "- It's Raining Rocks -",
      .music = kFirstTune,
      .hero = {.character = kPelko, .body = kHeavyBody},
      .shot = {.thud = std::nullopt, .trail = kShortBoldTrail},
      .catapult = kRaisedCatapult,
      .backdrop = {.skies = {kAfternoon}},
      .hasGround = false,
      .arrow = {.at = {850, 25}, .legs = {35, 25}, .depth = Depth::front},
      .coins = kTwoChevronsOfCoins,
      .piece = {.image = "objeto3.png", .at = {850, 80}, .depth = Depth::front},
      .objects =
          {
              saliente2({90, 290}),
              rocaDer({940, 260}).rotated(-35),
              arbol(),
              rueda({650, 120}).turning(-3),
              rueda({450, 170}).turning(4),
          },
  };
}

}  // namespace pelko
