/*
 * Builds level 24, where a switch makes the friend jump from her cradle to the piece straight
 * above her.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/friend.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// Strike the switch, and Dorna bounces out of her cradle, up to the piece and back in.
LevelDefinition level24() {
  // Arrow, piece, friend and cradle all share x 810, and the peaks at 720 and 900 stand 90 to
  // either side, so shift the whole column together. The switch finds her by the label "dorna",
  // and missing the cradle for the ground loses.
  return {
      .number = 24,
      .title = "- Up, Up, Up and Down -",
      .music = kThirdTune,
      .hero = {.character = kPelko, .body = kLightBody},
      .shot = {.ignored = {kCoinName, "rueda", "montana"}, .trail = kLongTrail},
      .backdrop = {.skies = {kNight}, .trees = {{"trees-left2.png", 240}}},
      .arrow = {.at = {810, 30}, .legs = {30, 40}},
      .coins = kTwoBlocksOfCoins,
      .piece = {.image = "objeto8.png", .at = {810, 80}, .collector = kFriendName},
      .objects =
          {
              rueda({590, 90}).turning(-5),
              peak({720, 180}),
              peak({900, 160}),
              montanaUpYeti({800, 30}),
              freeBlades(pivote({550, 190})),
              tambor({627, 240}).rotated(7),
              actionSwitch({675, 70}).rotated(-80).with(kicksFriendDown("dorna")),
              amigo({810, 180}).with(losesOnGround).labelled("dorna"),
              troncosUPeq({810, 210}).named("troncos_U"),
          },
  };
}

}  // namespace pelko
