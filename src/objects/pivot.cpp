/*
 * Pins loose things to fixed or moving ones with pivot joints; both bodies must be built before a
 * joint can tie them.
 */
#include "objects/pivot.h"

#include "objects/scenery.h"

namespace pelko {

Prop pivote(Vec2 at) {
  const auto look = [](const Ref<Group>& group) {
    // The circle is transparent rather than left out, because the prop needs a node to carry its
    // body and position.
    Ref<Node> circle = group->add<platform::Circle>(Vec2{}, 10.0F, platform::kWhite);
    circle->alpha = 0;
    return circle;
  };
  return Prop(look, at).named("pivote").withBody(kPlainBox);
}

LevelObject freeBlades(const Prop& hub) {
  // The blades are kept as a description and built with the hub, at the hub's own centre, so a
  // level gives that place only once.
  return hub.with([blades = aspas({}).loose()](LevelContext& level, const Placed& pivot) {
    const Vec2 centre = pivot.node->position();
    level.shop.physics.addPivotJoint(pivot.body, blades.at(centre)(level).body, centre);
  });
}

Sleigh::Made Sleigh::operator()(LevelContext& level) const {
  const Body post = anchor(level).body;
  // Built after its anchor, whose body the joint needs. The pin is a point in the level, not an
  // offset from the sleigh.
  const Placed vtrineo = trineo(at).loose().with(losesWhen(hasReachedWorldsEnd))(level);
  const platform::Joint myJoint = level.shop.physics.addPivotJoint(post, vtrineo.body, pin);
  const auto onSleighCollision = [myJoint] { myJoint.remove(); };
  level.play.contacts.onContact(vtrineo.body, kHeroName, onSleighCollision);
  return {vtrineo, myJoint};
}

}  // namespace pelko
