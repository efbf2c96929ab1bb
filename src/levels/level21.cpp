/*
 * Builds level 21, combining a sleeper whose horns sweep two directions with a sliding drum that
 * acts as a trampoline.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/scenery.h"
#include "objects/sleeper.h"

namespace pelko {

// Meet the sliding drum and be thrown up into the shelf, clear of the horns.
LevelDefinition level21() {
  // One horn moves vertically between y 50 and 125, the other horizontally between x 750 and 850.
  const Sleeper brandel = {
      .asleepImage = "brandelcasa1.png",
      .awakeImage = "brandelcasa2.png",
      .outline = "brandelcasa1",
      .size = {150, 180},
      .at = {640, 215},
      .myName = "brandel",
      .sleepClipAt = {670, 170},
      .hornSound = "trumpet.wav",
      .horns = {{{465, 125}, shuttleY(50, 125, 2)}, {{750, 210}, shuttleX(750, 850, 2)}},
  };
  // A bounce above 1 sends a body off faster than it arrived, which is what lifts the shot to the
  // high shelf.
  const platform::Fixture trampoline = {.density = 0, .friction = 1, .bounce = 1.5};
  // "tambor" is in .ignored so that bouncing on the trampoline is not a hit. The piece at y 40
  // sits just below the shelf's 25.
  return {
      .number = 21,
      .title = "- Right Place, Right Time -",
      .music = kThirdTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "tambor"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kNight}, .trees = kSecondTrees},
      .arrow = {.at = {895, 110}, .rotation = 180, .legs = {110, 100}, .depth = Depth::overObjects},
      .coins = kTwoCrossesOfCoins,
      .piece = {.image = "objeto5.png", .at = {895, 40}},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              rocaPlataforma({870, 25}),
              brandel,
              beware({530, 255}),
              trash({740, 255}),
              tambor({720, 160}).withBody(trampoline).moving(shuttleX(750, 820, 4)),
              troncosIv({920, 250}),
              guante({730, 20}).moving(shuttleY(20, 30, 2)),
          },
  };
}

}  // namespace pelko
