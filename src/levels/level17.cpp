/*
 * Builds level 17, where a switch kicks the friend off a ladder so that she, not the hero, reaches
 * the piece.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/friend.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// Come down hard on the switch, to bounce Dorna off her ladder and along the overhang.
LevelDefinition level17() {
  // kicksFriendDown finds its target through the label "dorna", so the two strings must agree. She
  // starts at the ladder's x of 715, and losesOnGround makes her fall to the ground a loss. With
  // bobAxis on x, the arrow's legs are x values, 890 to 900.
  return {
      .number = 17,
      .title = "- One Jump Ahead -",
      .music = kSecondTune,
      .hero = {.character = kPelko},
      .shot = {.quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon}, .trees = kSecondTrees},
      .arrow = {.at = {890, 65},
                .rotation = 90,
                .bobAxis = Axis::x,
                .legs = {890, 900},
                .depth = Depth::overObjects},
      .coins = kTwoCrossesOfCoins,
      .piece = {.image = "objeto2.png", .at = {835, 70}, .collector = kFriendName},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              arribaMontana({810, 100}),
              freeBlades(pivote({860, 190})),
              troncosIv({655, 250}),
              actionSwitch({660, 225}).rotated(90).with(kicksFriendDown("dorna")),
              amigo({715, 85}, {.density = 2}).with(losesOnGround).labelled("dorna"),
              escalera({715, 200}),
              guante({520, 220}).moving(shuttleY(190, 220, 2)),
              rueda({450, 100}).turning(-5),
          },
  };
}

}  // namespace pelko
