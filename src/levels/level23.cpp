/*
 * Builds level 23, two wheels followed by a cross turning between a pair of mirrored hills.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Between the wheels, then off the lower hill and under the turning cross.
LevelDefinition level23() {
  // The hills are placed evenly about the cross at y 150: 255 is 105 below it and 45 is 105 above,
  // the upper one turned by 180. Move the three together to keep both gaps equal. "aspas" is
  // ignored as a hit, but "rueda" is not.
  return {
      .number = 23,
      .title = "- Round and Round -",
      .music = kSecondTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "aspas"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kNight}, .trees = kSecondTrees},
      .arrow = {.at = {870, 200},
                .rotation = 90,
                .bobAxis = Axis::x,
                .legs = {870, 880},
                .depth = Depth::overObjects},
      .coins = kTwoCrossesOfCoins,
      .piece = {.image = "objeto7.png", .at = {820, 200}},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              smallMontana({780, 255}),
              smallMontana({780, 45}).rotated(180),
              aspas({780, 150}).turning(2),
              rueda({550, 190}).turning(4),
              rueda({675, 100}).turning(-3),
              guante({450, 50}).moving(shuttleY(50, 100, 2)),
          },
  };
}

}  // namespace pelko
