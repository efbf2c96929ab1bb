/*
 * Returns one level as plain data for levels.cpp to check and keep; the scenery becomes pictures
 * and bodies only when its objects are later called with a LevelContext.
 */
#include "levels/levels.h"
#include "levels/presets.h"
#include "objects/scenery.h"

namespace pelko {

// Thread the passages of a hollow mountain.
LevelDefinition level29() {
  // The number must match the level's place in the table, or checked() throws and no level can be
  // had. The arrow's legs are positions, not offsets: it stands at y 55 and its legs are 55 and
  // 65.
  return {
      .number = 29,
      .title = "- Rock Maze -",
      .music = kSecondTune,
      .hero = {.character = kDorna},
      .shot = {.quickEndDelay = 100ms, .thud = std::nullopt},
      .backdrop = {.skies = {{"bkg_izq_dia02.png", "bkg_der_dia02.png"}},
                   .clouds = cloudsBetween(120, 180)},
      .hasGround = false,
      .arrow = {.at = {925, 55}, .legs = {55, 65}, .depth = Depth::overObjects},
      .coins = kHexagonOfCoins,
      .piece = {.image = "objeto8.png", .at = {930, 135}},
      .shapes = ShapeSetName::formas_guiss,
      .objects =
          {
              saliente2({110, 315}),
              arbol(),
              montanaHueca(1, {760, 185}),
              montanaHueca(2, {645, 100}),
              montanaHueca(3, {645, 200}),
              montanaHueca(4, {770, 125}),
          },
  };
}

}  // namespace pelko
