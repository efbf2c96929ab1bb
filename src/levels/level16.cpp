/*
 * Builds level 16, in which the friend, not the hero, collects the piece: a switch releases her
 * rope, and she falls past a sliding log into the cradle.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/friend.h"
#include "objects/scenery.h"

namespace pelko {

// Strike the switch when the sliding log will let Dorna drop into the cradle.
LevelDefinition level16() {
  // Two strings tie the objects together: the rope hangs from the prop labelled "mountain", and
  // the switch releases the one labelled "rope". A mismatch still compiles. The log slides at y
  // 185, between the rope's top at 113 and the cradle at 240, so it can block the drop.
  return {
      .number = 16,
      .title = "- Drop Zone -",
      .instructions = "instruc16.png",
      .music = kFirstTune,
      .hero = {.character = kPelko, .body = kLightBody},
      .shot = {.ignored = {kCoinName, "troncos"}, .trail = kLongTrail},
      .backdrop = {.skies = {{kAfternoon.left, "bkg_der_tarde2.png"}},
                   .trees = {{"trees-left2.png", 240}, {"trees-right2.png", 450}}},
      .arrow = {.at = {830, 235}, .rotation = -90, .bobAxis = Axis::x, .legs = {820, 830}},
      .coins = kHexagonOfCoins,
      .piece = {.image = "objeto1.png", .at = {875, 235}, .collector = kFriendName},
      .objects =
          {
              rueda({715, 40}).named("").turning(3),
              troncosU2({810, 185}).moving(shuttleX(810, 920, 4)),
              troncosUPeq({870, 240}).named("contenedor"),
              montanaHueca2({817, 162}).labelled("mountain"),
              actionSwitch({765, 60}).rotated(68).with(releasesFriend("rope")),
              FriendOnRope{.anchor = "mountain",
                           .top = {870, 113},
                           .links = 2,
                           .linkDensity = 15,
                           .hanging = amigo().with(losesOnGround),
                           .label = "rope"},
          },
  };
}

}  // namespace pelko
