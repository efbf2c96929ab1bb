#include "objects/friend.h"

#include <cmath>
#include <utility>

namespace pelko {
namespace {

constexpr float kLinkSize = 10;

/// From the rope's end to the centre of the friend, who holds it over her head.
constexpr float kReach = 15;

/// Kicks the friend whenever the hero touches `target`. The impulse is worked out from the hero's
/// velocity a tick after the contact: the kick grows with the rebound, not with the approach.
void kickOnTouch(LevelContext& level, const Body& target, Vec2 (*impulseFor)(Vec2 heroVelocity)) {
  const std::string_view cry = kDorna.launchVoice;
  level.shop.audio.load(cry);
  level.shop.afterTouch(target, kHeroName, [&level, cry, impulseFor] {
    level.amigo.applyLinearImpulse(impulseFor(level.hero.body().linearVelocity()));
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
      .loose()
      .with([](LevelContext& level, const Placed& placed) { level.amigo = placed.body; });
}

void FriendOnRope::operator()(LevelContext& level) const {
  Body above = level.anchors.at(anchor);
  Vec2 knot = top;
  const auto tieOn = [&](const Prop& prop, float drop) {
    const Prop inPlace = prop.at(knot + Vec2{0, drop});
    const Body body = (isBehindGround ? inPlace.behindGround() : inPlace)(level).body;
    return level.shop.physics.addPivotJoint(std::exchange(above, body), body, knot);
  };

  const Prop link = Prop("cuerda", {kLinkSize, kLinkSize}, {})
                        .withBody({.density = linkDensity, .friction = 0.5, .bounce = 0.2F})
                        .loose();
  for (int i = 0; i < links; ++i) {
    tieOn(link, kLinkSize / 2);
    knot.y += kLinkSize;
  }
  level.friendJoint = tieOn(hanging, kReach);
}

void isKickedByHero(LevelContext& level, const Placed& amigo) {
  kickOnTouch(level, amigo.body, [](Vec2 v) {
    return Vec2{std::round(std::abs(v.x) * 0.15F), 35};
  });
}

Prop actionSwitch(Vec2 at) {
  return {"btn_accion", {13, 25}, at};
}

void releasesFriend(LevelContext& level, const Placed& button) {
  level.shop.onTouch(button.body, kHeroName, [&level] { level.friendJoint.remove(); });
}

void kicksFriendDown(LevelContext& level, const Placed& button) {
  kickOnTouch(level, button.body, [](Vec2 v) { return Vec2{0, std::round(std::abs(v.y) * 0.3F)}; });
}

}  // namespace pelko
