/*
 * Builds level 18, which is played backwards: tilted drums on the right return the hero to a piece
 * at x 50.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/scenery.h"

namespace pelko {

// The piece lies behind the catapult: let the drums throw Pelko back across the world.
LevelDefinition level18() {
  // Drums and platform are named in .ignored, so bounces off them are not hits. The arrow sits
  // below the piece, bobbing between y 110 and 100 at first and between 90 and 100 after a resume.
  return {
      .number = 18,
      .title = "- Boing, Boing, Boing -",
      .music = kThirdTune,
      .hero = {.character = kPelko, .body = kDullBody},
      .shot = {.ignored = {kCoinName, "tambor", "plataforma"}, .trail = kLongTrail},
      .backdrop = {.skies = {kDay}, .trees = kMixedTrees},
      .arrow = {.at = {50, 100},
                .rotation = -180,
                .legs = {110, 100},
                .legsAfterResume = BobLegs{90, 100}},
      .coins = kTwoArchesOfCoins,
      .piece = {.image = "objeto2.png", .at = {50, 48}},
      .objects =
          {
              estadio({915, 190}),
              plataforma({20, 100}),
              tambor({800, 230}).rotated(-60),
              tambor({650, 80}).rotated(-50),
              tambor({900, 50}).rotated(-90),
              rueda({780, 120}).named("").turning(3),
              guante({170, 30}).named("cruz").moving(shuttleY(25, 90, 2)),
          },
  };
}

}  // namespace pelko
