/*
 * Turns a constant scenery record into a prop at a given point, first adding the wall of a hollow,
 * if it has one, and then choosing the body.
 */
#include "objects/scenery.h"

#include <array>
#include <string>

namespace pelko {

Prop Scenery::operator()(Vec2 at) const {
  Prop prop = Prop(picture, size, at).named(myName);
  if (hasHollow) {
    prop = prop.with([wall = std::string(picture) + "_hollow.png", size = size](
                         LevelContext& level, const Placed& face) {
      const auto back = level.shop.layers.backdropGroup->add<Image>(wall, size);
      back->moveTo(face.node->position());
      back->rotation = face.node->rotation;
    });
  }
  switch (body) {
    case Body::outline:
      return prop;
    case Body::none:
      return prop.withoutBody();
    case Body::plainBox:
      return prop.withBody(kPlainBox);
  }
  // Each enumerator has returned by now, so this serves just a value outside the enum.
  return prop;
}

Prop arbol() {
  return bigTree({30, 190});
}

Prop montanaHueca(int part, Vec2 at) {
  constexpr std::array kParts = {montanaHueca01, montanaHueca02, montanaHueca03, montanaHueca04};
  // Part 1 reads index 0; a part outside 1 to 4 throws.
  return kParts.at(part - 1)(at);
}

}  // namespace pelko
