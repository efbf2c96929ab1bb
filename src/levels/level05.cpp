/*
 * Builds level 5, where hasGround is false and two sets of blades hang between the catapult's
 * ledge and the far rock.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// Across a canyon with no floor, over two sets of blades.
LevelDefinition level5() {
  // Each freeBlades takes its own pivote, so the sets at x 400 and 700 are independent. Arrow and
  // piece share x 880, so move them together.
  return {
      .number = 5,
      .title = "- Across the Canyon -",
      .music = kSecondTune,
      .hero = {.character = kDorna, .body = kHeavyBody},
      .shot = {.thud = "roca", .trail = kLongTrail},
      .backdrop = {.skies = {kNight}},
      .hasGround = false,
      .arrow = {.at = {880, 110}, .legs = {100, 110}, .depth = Depth::front},
      .coins = kTwoChevronsOfCoins,
      .piece = {.image = "objeto3.png", .at = {880, 150}, .depth = Depth::front},
      .objects =
          {
              saliente2({90, 320}),
              rocaDer({930, 245}),
              arbol(),
              freeBlades(pivote({400, 200})),
              freeBlades(pivote({700, 200})),
          },
  };
}

}  // namespace pelko
