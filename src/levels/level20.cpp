/*
 * Builds level 20, a stack in which eight of the ten boxes may be knocked over but must not reach
 * the ground.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/box.h"
#include "objects/drum.h"
#include "objects/scenery.h"

namespace pelko {

// Over the stack without knocking a single box to the ground.
LevelDefinition level20() {
  // Adds both traits a fragile box needs: it can move, and the level is lost if it lands.
  const auto fragile = [](int look, Vec2 at) { return caja(look, at).loose().with(losesOnGround); };
  // Spelled out as a Shuttle because it sets a fifth value, which the three-argument shuttleY
  // calls do not pass.
  constexpr Shuttle kPlunge = {Axis::y, 25, 120, 2, -1};
  // The bottom two boxes stay plain caja, so the losing rule does not apply to the row at ground
  // level.
  return {
      .number = 20,
      .title = "- Handle with Care -",
      .music = kSecondTune,
      .hero = {.character = kPelko, .body = kDullBody},
      .shot = {.ignored = {kCoinName, "caja"}, .trail = kLongTrail},
      .backdrop = {.skies = {kDay}, .trees = kMixedTrees},
      .arrow = {.at = {850, 130}, .legs = {150, 130}},
      .coins = kTwoArchesOfCoins,
      .piece = {.image = "objeto2.png", .at = {850, 200}},
      .objects =
          {
              montanaUpYetiFar({150, 25}),
              caja(4, {700, 255}),
              caja(4, {731, 255}),
              fragile(3, {700, 225}),
              fragile(1, {731, 225}),
              fragile(2, {700, 195}),
              fragile(3, {731, 195}),
              fragile(1, {700, 165}),
              fragile(2, {731, 165}),
              fragile(3, {715, 135}),
              fragile(1, {715, 105}),
              tambor({900, 50}, {.isDeferred = true}).rotated(-90),
              guante({650, 30}).named("cruz").moving(kPlunge),
          },
  };
}

}  // namespace pelko
