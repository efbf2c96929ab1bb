/*
 * Describes a box and gives it a behaviour that plays a sound on each collision, deferred through
 * the level's contacts.
 */
#include "objects/box.h"

#include <array>

namespace pelko {
namespace {

constexpr std::string_view kImpactSound = "impact.wav";

void knocks(LevelContext& level, const Placed& box) {
  Workshop& shop = level.shop;
  shop.audio.load(kImpactSound);
  const auto onBoxCollision = [&shop, &contacts = level.play.contacts](const Collision&) {
    contacts.defer([&shop] { shop.audio.play(kImpactSound); });
  };
  shop.scope.onCollision(box.body, onBoxCollision);
}

}  // namespace

// Look 1 gives "caja1", both picture and outline; 0 or 5 makes at() throw std::out_of_range.
Prop caja(int look, Vec2 at) {
  constexpr std::array kPictures = {"caja1", "caja2", "caja3", "caja4"};
  return Prop(kPictures.at(look - 1), {30, 30}, at).named("caja").with(knocks);
}

}  // namespace pelko
