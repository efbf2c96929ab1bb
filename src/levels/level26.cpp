#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/gate.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// The key hangs behind the catapult, and its gate stands at the far end of the world.
LevelDefinition level26() {
  return {
      .number = 26,
      .title = "- Bong Key Jump -",
      .music = kFirstTune,
      .hero = {.character = kPelko},
      .shot = {.ignored = {kCoinName, "llave", "tambor", "plataforma"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon},
                   .trees = {{"trees-right2.png", 240}, {"trees-right.png", 720}}},
      .arrow = {.at = {935, 120}, .rotation = 180, .legs = {120, 130}, .depth = Depth::overObjects},
      .coins = kZigzagOfCoins,
      .piece = {.image = "objeto4.png", .at = {930, 65}, .depth = Depth::overObjects},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              plataforma({20, 130}),
              pared({930, 40}).rotated(90),
              pared({930, 90}).rotated(90),
              KeyAndGate{.gateAt = {895, 65}, .gateLength = 60, .keyAt = {50, 65}},
              tambor({800, 230}).rotated(-60),
              tambor({880, 115}).rotated(-50),
              tambor({20, 55}).rotated(-255),
              // A flat shot that meets the low drum's rounded end is thrown back up the ledge's
              // slope to the key.
              tamborRedondo({320, 210}),
              tambor({200, 10}).rotated(180),
              rueda({400, 205}).turning(-5),
              rueda({750, 25}).turning(3),
              freeBlades(pivote({890, 195})),
          },
  };
}

}  // namespace pelko
