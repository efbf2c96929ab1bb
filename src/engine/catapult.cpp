/*
 * Turns a finger's drag into a drawn band and then a shot. An aim runs from startAim through
 * pullTo and showPull to launchHero: the first two place the hero, showPull sizes the orb and
 * turns the hero, and launchHero takes the band away and passes on the force. Places are written
 * for a catapult on the ground and moved up by the level's lift.
 */
#include "engine/catapult.h"

#include <algorithm>
#include <cmath>

namespace pelko {
namespace {

constexpr std::string_view kLaunchSound = "boing03.wav";
constexpr float kPostScale = 0.75F;
constexpr float kNewtonsPerPoint = 4;

/// On the ground's catapult. The hero is drawn back half as far as the finger from here.
constexpr Vec2 kPullOrigin = {147, 200};
constexpr float kPullRatio = 2;

/// Where the band holds the hero, measured from its centre, when it is pulled to the left.
struct Grip {
  Vec2 band;
  Vec2 pouchFrom;
  Vec2 pouchTo;
};

constexpr Grip kLevelGrip = {{-13, 0}, {-13, -4}, {-15, 4}};
constexpr Grip kLowGrip = {{-8, 8}, {-13, 10}, {-5, 12}};

Ref<Node> addStrap(const Ref<Group>& group, Vec2 from, Vec2 to) {
  return group->add<platform::Line>(from, to, Color{64, 49, 38}, 5.0F);
}

Ref<Image> buildOrb(const Ref<Group>& group) {
  Ref<Image> orb = group->add<Image>("orb.png", Size{96, 96});
  orb->isVisible = false;
  return orb;
}

}  // namespace

// Undoes the halving in updateCatapult. For the default range {80, 185, 130, 245} without lift,
// the left edge becomes 147 + (80 - 147) * 2 = 13, and the whole area {13, 170, 113, 290}.
Rect releaseArea(const CatapultDefinition& catapult) {
  const Vec2 origin = kPullOrigin - Vec2{0, catapult.lift};
  const Rect& range = catapult.pullRange;
  const auto stretched = [&](Vec2 hero) { return origin + (hero - origin) * kPullRatio; };
  const Vec2 topLeft = stretched({range.left, range.top});
  const Vec2 bottomRight = stretched({range.right, range.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Catapult::Catapult(Workshop& shop, Hero& hero)
    : shop_(shop),
      definition_(shop.definition.catapult),
      hero_(hero),
      pullOrigin_(lifted(kPullOrigin)),
      shotOrb_(buildOrb(shop.layers.orbGroup)) {
  const Ref<Group>& group = shop.layers.catapultGroup;
  group->add<Image>("catback.png", Size{20, 100}, lifted({152, 230}))->setScale(kPostScale);
  // The hero was added to this group before the posts, so it is raised between the back post and
  // the front one.
  hero.node()->toFront();
  frontPost_ = group->add<Image>("catfront.png", Size{160, 150}, lifted({135, 250}));
  frontPost_->setScale(kPostScale);

  shop.audio.load(kLaunchSound);
}

bool Catapult::isInAimZone(Vec2 stagePoint) const {
  const Rect& zone = definition_.aimZone;
  return stagePoint.x > zone.left && stagePoint.x < zone.right && stagePoint.y > zone.top &&
         stagePoint.y < zone.bottom;
}

void Catapult::startAim() {
  isAiming_ = true;
  hero_.node()->y = restPosition().y;
  shotOrb_->moveTo(hero_.position());
  shotOrb_->alpha = 0.75F;
  shotOrb_->isVisible = true;
}

void Catapult::pullTo(Vec2 finger) {
  updateCatapult(finger.x - pullOrigin_.x, finger.y - pullOrigin_.y);
}

void Catapult::updateCatapult(float dx, float dy) {
  // The range is not lifted here, so a raised catapult has to state its own. With the default one,
  // a finger at (87, 240) puts the hero at (117, 220).
  const Rect& range = definition_.pullRange;
  hero_.node()->moveTo({std::clamp(pullOrigin_.x + dx / kPullRatio, range.left, range.right),
                        std::clamp(pullOrigin_.y + dy / kPullRatio, range.top, range.bottom)});
  drawBand();
}

void Catapult::drawBand() {
  const Vec2 centre = hero_.position();
  const Grip& grip = centre.y > lifted({0, 235}).y ? kLowGrip : kLevelGrip;
  // The grips are written for a hero left of its rest; at or right of it, their x offsets are
  // mirrored.
  const float side = centre.x < restPosition().x ? 1 : -1;
  const auto onHero = [&](Vec2 offset) { return centre + Vec2{offset.x * side, offset.y}; };

  removeBand();
  const Ref<Group>& group = shop_.layers.catapultGroup;
  // The order of these calls is the drawing order: back strap, hero, front strap, pouch, post.
  myLineBack_ = addStrap(group, lifted({150, 205}), onHero(grip.band));
  hero_.node()->toFront();
  myLine_ = addStrap(group, lifted({125, 215}), onHero(grip.band));
  tucocuero_ = addStrap(group, onHero(grip.pouchFrom), onHero(grip.pouchTo));
  frontPost_->toFront();
}

void Catapult::removeBand() const {
  myLineBack_->remove();
  myLine_->remove();
  tucocuero_->remove();
}

void Catapult::showPull(Vec2 finger) const {
  if (!isAiming_) return;
  const Vec2 pull = finger - hero_.position();
  // A pull of 50 points gives a scale of -1, which is full size but flipped.
  shotOrb_->setScale(-0.02F * std::ceil(length(pull)));
  // A finger straight below gives 90 + 270 = 360, which is upright.
  hero_.node()->rotation = std::ceil(platform::toDegrees(std::atan2(pull.y, pull.x))) + 270;
}

void Catapult::launchHero(Vec2 finger) {
  isAiming_ = false;
  removeBand();
  shotOrb_->isVisible = false;
  // The hero stops at its range while the finger goes on, so a point of finger travel adds 2
  // newtons inside the range and 4 beyond it.
  hero_.launch((hero_.position() - finger) * kNewtonsPerPoint);
  shop_.audio.play(kLaunchSound);
}

}  // namespace pelko
