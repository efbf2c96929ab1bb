#include "objects/scenery.h"

#include <array>

namespace pelko {

Prop Scenery::operator()(Vec2 at) const {
  const Prop prop = Prop(picture, size, at).named(myName);
  switch (body) {
    case Body::outline:
      return prop;
    case Body::none:
      return prop.withoutBody();
    case Body::plainBox:
      return prop.withBody(kPlainBox);
  }
  return prop;
}

Prop arbol() {
  return bigTree({30, 190});
}

Prop montanaHueca(int part, Vec2 at) {
  constexpr std::array kParts = {montanaHueca01, montanaHueca02, montanaHueca03, montanaHueca04};
  return kParts.at(part - 1)(at);
}

}  // namespace pelko
