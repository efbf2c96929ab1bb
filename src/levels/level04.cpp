/*
 * Builds level 4, a fixed wall of twelve boxes under a hanging piece of rock, with the coins taken
 * from a shared preset.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/box.h"
#include "objects/scenery.h"

namespace pelko {

// Through the gap between the pile of boxes and the ceiling.
LevelDefinition level4() {
  // Rows of boxes climb about 30 at a time, at y 255, 225, 195, 166 and 134, since y grows
  // downwards. Only the box at {700, 166} is loose(), and moving a lower box leaves those above it
  // where they are written.
  return {
      .number = 4,
      .title = "- Over the Boxes -",
      .music = kFirstTune,
      .hero = {.character = kPelko, .frameRepeat = 3},
      .shot = {.trail = kLongTrail},
      .backdrop = {.skies = {kAfternoon}, .trees = kSecondTrees},
      .arrow = {.at = {865, 70}, .legs = {80, 70}},
      .coins = kTwoBlocksOfCoins,
      .piece = {.image = "objeto4.png", .at = {865, 150}},
      .objects =
          {
              montanaUpYeti({830, 25}),
              caja(4, {700, 255}),
              caja(4, {731, 255}),
              caja(3, {700, 225}),
              caja(1, {731, 225}),
              caja(2, {700, 195}),
              caja(3, {731, 195}),
              caja(1, {700, 166}).loose(),
              caja(2, {731, 166}),
              caja(3, {710, 134}),
              caja(1, {766, 255}),
              caja(3, {670, 255}),
              caja(2, {670, 225}),
          },
  };
}

}  // namespace pelko
