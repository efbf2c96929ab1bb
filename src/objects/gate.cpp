/*
 * Builds the walls of a box, and a gate with the key that opens it.
 */
#include "objects/gate.h"

namespace pelko {

Prop pared(Vec2 at) {
  return Prop("pared", {10, 80}, at).named("caja");
}

KeyAndGate::Made KeyAndGate::operator()(LevelContext& level) const {
  const Placed gate = Prop("pared", {10, gateLength}, gateAt)
                          .named("palo")
                          .rotated(gateRotation)
                          .behindGround()(level);
  const Placed key =
      Prop("llave", {20, 20}, keyAt).named("llave").withBody(kSensor).behindGround()(level);
  // Copies both handles, since the locals are gone when the hero arrives. It runs after the
  // contact because it switches off the very key being touched.
  const auto openGate = [key, gate] {
    key.switchOff();
    gate.switchOff();
  };
  level.play.contacts.afterContact(key.body, kHeroName, openGate);
  return {gate, key};
}

}  // namespace pelko
