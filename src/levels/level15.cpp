/*
 * Builds level 15, with a drum on the ground side and the piece 30 below the overhang's position.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/scenery.h"

namespace pelko {

// Off the drum and up under the overhang.
LevelDefinition level15() {
  // A touch on "guante" is no hit, so the glove can deflect a shot without using it up. It starts
  // at y 50, the upper end of its 50 to 120 run.
  return {
      .number = 15,
      .title = "- Just Jump -",
      .music = kThirdTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "guante"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon}, .trees = kSecondTrees},
      .arrow = {.at = {840, 35}, .legs = {35, 45}, .depth = Depth::overObjects},
      .coins = kTwoCrossesOfCoins,
      .piece = {.image = "objeto2.png", .at = {840, 105}},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              montanaArriba({785, 75}),
              tambor1({720, 220}),
              troncosIv({845, 250}),
              trineo({900, 250}),
              guante({450, 50}).moving(shuttleY(50, 120, 2)),
          },
      .postSeparator = "- ",
  };
}

}  // namespace pelko
