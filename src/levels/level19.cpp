/*
 * Builds level 19, where a switch cuts the friend's rope and she must fall past a sliding stick
 * and two rows of brackets onto a moving piece. Her prop is prepared first, with two ways to lose
 * chained on: touching the ground or reaching the world's end.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/friend.h"
#include "objects/pivot.h"
#include "objects/scenery.h"

namespace pelko {

// Cut Dorna loose at the right moment, to fall through the brackets onto the sliding piece.
LevelDefinition level19() {
  // clang-format off
  constexpr CoinPlaces kCoins = {{
      {280, 75}, {305, 75}, {320, 40}, {345, 40}, {385, 20},
      {410, 20}, {450, 40}, {475, 40}, {490, 75}, {515, 75}}};
  // clang-format on
  const Prop dorna = amigo().with(losesOnGround).with(losesWhen(hasReachedWorldsEnd));
  // The lower brackets, at x 780, 860 and 940, stand midway between and outside the upper pair at
  // 820 and 900, so a straight fall through one row's gap meets the next row. The labels "ceiling"
  // and "rope" must match the anchor and the switch. The piece slides over x 810 to 900, and
  // winsAtOnce is set for it.
  return {
      .number = 19,
      .title = "- Matter of Luck -",
      .music = kFirstTune,
      .hero = {.character = kPelko},
      .shot = {.ignored = {kCoinName, "rueda", "tambor"}, .quickEndDelay = 100ms},
      .backdrop = {.skies = {kDay, kAfternoon}, .trees = kSecondTrees},
      .arrow = {.at = {730, 240},
                .rotation = 270,
                .bobAxis = Axis::x,
                .legs = {730, 740},
                .depth = Depth::overObjects},
      .coins = kCoins,
      .piece = {.image = "objeto2.png",
                .at = {860, 240},
                .collector = kFriendName,
                .motion = shuttleX(810, 900, 2),
                .winsAtOnce = true},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              penduloRoca({760, 50}).labelled("ceiling"),
              peak({710, 200}),
              tambor1({610, 230}),
              freeBlades(pivote({400, 100})),
              rueda({400, 200}).turning(-5),
              palito1({810, 100}).rotated(90).moving(shuttleX(810, 900, 3)),
              esquadra({820, 140}),
              esquadra({900, 140}),
              esquadra({860, 200}),
              esquadra({940, 200}),
              esquadra({780, 200}),
              actionSwitch({598, 62}).rotated(125).with(releasesFriend("rope")),
              FriendOnRope{.anchor = "ceiling",
                           .top = {840, 10},
                           .links = 3,
                           .linkDensity = 2,
                           .hanging = dorna,
                           .label = "rope"},
          },
  };
}

}  // namespace pelko
