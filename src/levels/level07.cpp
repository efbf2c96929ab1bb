/*
 * Builds level 7, in which a sleigh tied to a pivot carries the hero down between two hills.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// Land on the sleigh and ride it down to the piece.
LevelDefinition level7() {
  // The sleigh's pin sits 40 to the right of its anchor at the same y, so shift both along with
  // .at. Touching "trineo" or "montanaup" is no hit, while "montana" ends the shot early.
  return {
      .number = 7,
      .title = "- Sleigh Ride -",
      .music = kFirstTune,
      .hero = {.character = kDorna},
      .shot = {.ignored = {kCoinName, "montanaup", "trineo"},
               .quickEnd = {kPieceName, "montana"},
               .quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon}, .clouds = cloudsAt(160), .trees = kFirstTrees},
      .arrow = {.at = {910, 100}, .legs = {100, 110}, .depth = Depth::overObjects},
      .coins = kFourColumnsOfCoins,
      .piece = {.image = "objeto6.png", .at = {900, 200}},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              montana({735, 180}),
              montanaUp({740, 75}),
              Sleigh{.at = {580, 115}, .anchor = pivote({540, 110}), .pin = {580, 110}},
          },
  };
}

}  // namespace pelko
