#include "objects/friend.h"

#include <cmath>
#include <functional>
#include <utility>

namespace pelko {
namespace {

constexpr float kLinkSize = 10;

/// From the rope's end to the centre of the friend, who holds it over her head.
constexpr float kReach = 15;

/// Kicks the friend whenever the hero touches `target`. The impulse is worked out from the hero's
/// velocity a tick after the contact: the kick grows with the rebound, not with the approach.
void kickOnContact(LevelContext& level, const Body& target, const std::function<Body()>& amigo,
                   Vec2 (*impulseFor)(Vec2 heroVelocity)) {
  const std::string_view cry = kDorna.launchVoice;
  level.shop.audio.load(cry);
  level.play.contacts.afterContact(target, kHeroName, [&level, amigo, cry, impulseFor] {
    amigo().applyLinearImpulse(impulseFor(level.hero.body().linearVelocity()));
    level.shop.audio.play(cry);
  });
}

}  // namespace

Prop amigo(Vec2 at, FriendOptions options) {
  const auto look = [options](const Ref<Group>& group) {
    return addCharacter(group, kDorna, options.frameRepeat, options.run);
  };
  return Prop(look, at)
      .named(kFriendName)
      .withBody({.density = options.density,
                 .friction = 1,
                 .bounce = 0.5,
                 .radius = kDorna.size.height / 2})
      .loose();
}

FriendOnRope::Made FriendOnRope::operator()(LevelContext& level) const {
  Body above = level.props.built(anchor).body;
  Vec2 knot = top;
  const auto tieOn = [&](const Prop& prop, float drop) {
    const Prop inPlace = prop.at(knot + Vec2{0, drop});
    const Placed placed = (isBehindGround ? inPlace.behindGround() : inPlace)(level);
    const platform::Joint joint =
        level.shop.physics.addPivotJoint(std::exchange(above, placed.body), placed.body, knot);
    return Made{placed, joint};
  };

  const Prop link = Prop("cuerda", {kLinkSize, kLinkSize}, {})
                        .withBody({.density = linkDensity, .friction = 0.5, .bounce = 0.2F})
                        .loose();
  for (int i = 0; i < links; ++i) {
    tieOn(link, kLinkSize / 2);
    knot.y += kLinkSize;
  }
  Made made = tieOn(hanging, kReach);
  if (!label.empty()) level.ropes.add(label, made.friendJoint);
  return made;
}

void isKickedByHero(LevelContext& level, const Placed& amigo) {
  const auto kicked = [body = amigo.body] { return body; };
  kickOnContact(level, amigo.body, kicked, [](Vec2 v) {
    return Vec2{std::round(std::abs(v.x) * 0.15F), 35};
  });
}

Prop actionSwitch(Vec2 at) {
  return {"btn_accion", {13, 25}, at};
}

Behaviour releasesFriend(std::string_view rope) {
  return [rope](LevelContext& level, const Placed& button) {
    const platform::Joint& friendJoint = level.ropes.get(rope);
    level.play.contacts.onContact(button.body, kHeroName, [&friendJoint] { friendJoint.remove(); });
  };
}

Behaviour kicksFriendDown(std::string_view amigo) {
  return [amigo](LevelContext& level, const Placed& button) {
    // The friend may be built after the switch, so she is looked at only when kicked.
    const auto friendBody = [&kicked = level.props.get(amigo)] { return kicked.body; };
    kickOnContact(level, button.body, friendBody, [](Vec2 v) {
      return Vec2{0, std::round(std::abs(v.y) * 0.3F)};
    });
  };
}

}  // namespace pelko
