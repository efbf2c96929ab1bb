#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/drum.h"
#include "objects/friend.h"
#include "objects/scenery.h"

namespace pelko {

// Push Dorna off her pillar so that the drums bounce her up to the piece.
LevelDefinition level28() {
  constexpr DrumBeat kForDorna = {.drummer = kFriendName, .isDeferred = true};
  const auto hasFallen = [](Vec2 at) {
    return at.y >= kWorldSize.height || at.x > kWorldSize.width;
  };
  return {
      .number = 28,
      .title = "- Push and Bounce -",
      .music = kFirstTune,
      .hero = {.character = kPelko},
      .shot = {.quickEnd = {kPieceName, "plataforma"}, .thud = "montana", .trail = kLongTrail},
      .hasCameraLock = true,
      .backdrop = {.skies = {kNight}},
      .hasGround = false,
      .arrow = {.at = {820, 50}, .rotation = -90, .bobAxis = Axis::x, .legs = {810, 820}},
      .coins = kFourColumnsOfCoins,
      .piece = {.image = "objeto2.png", .at = {870, 50}, .collector = kFriendName},
      .objects =
          {
              saliente2({90, 320}).named("montana"),
              montana4({920, 220}),
              montanaUpYeti({650, 25}),
              plataforma2({550, 230}),
              arbol(),
              guante({450, 30}).named("cruz").moving(shuttleY(30, 150, 5)),
              guante({350, 30}).named("cruz").moving(shuttleY(30, 180, 2)),
              tambor({700, 300}, kForDorna),
              tambor({650, 60}, kForDorna).rotated(120),
              // Dorna on her way up from the bottom drum slips by this one's rounded rim, or is
              // turned on towards the piece, instead of being thrown back at her pillar.
              tamborRedondo({770, 160}, kForDorna).rotated(-120),
              amigo({555, 100}, {.frameRepeat = 3, .run = {.endFrame = 60}})
                  .with(losesWhen(hasFallen)),
          },
  };
}

}  // namespace pelko
