#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/friend.h"
#include "objects/scenery.h"

namespace pelko {

// Kick Dorna so that she swings up into the piece.
LevelDefinition level14() {
  // clang-format off
  constexpr CoinPlaces kCoins = {{
      {400, 80}, {450, 80}, {500, 80}, {550, 80}, {425, 120},
      {475, 120}, {525, 120}, {450, 160}, {500, 160}, {475, 200}}};
  // clang-format on
  return {
      .number = 14,
      .title = "- TeamWork -",
      .music = kSecondTune,
      .hero = {.character = kPelko, .body = kLightBody},
      .shot = {.trail = kLongTrail},
      .backdrop = {.skies = {kNight}, .trees = kSecondTrees},
      .arrow = {.at = {880, 80}, .rotation = 180, .legs = {90, 80}},
      .coins = kCoins,
      .piece = {.image = "objeto1.png", .at = {880, 35}, .collector = kFriendName},
      // Dorna swings up into the piece, which stays in sight as she takes it.
      .underPiece =
          {
              trnSoloHor({860, 0}).behindGround().labelled("beam"),
              trnSoloHor({780, -20}).rotated(-90).behindGround(),
              FriendOnRope{.anchor = "beam",
                           .top = {810, 5},
                           .links = 8,
                           .linkDensity = 15,
                           .isBehindGround = true,
                           .hanging = amigo().with(isKickedByHero)},
          },
      .objects = {casaPlumshop({850, 225})},
  };
}

}  // namespace pelko
