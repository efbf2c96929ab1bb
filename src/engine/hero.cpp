/*
 * Takes the hero through its shots by switching one body between fixed, dynamic and inactive. The
 * usual round is place, makeReady, launch, then vanish or poof.
 */
#include "engine/hero.h"

#include <algorithm>

namespace pelko {
namespace {

constexpr float kRadius = 12;

}  // namespace

Hero::Hero(Workshop& shop)
    : shop_(shop),
      character_(shop.definition.hero.character),
      clip_(addCharacter(shop.layers.catapultGroup, character_, shop.definition.hero.frameRepeat)),
      poof_(shop.layers.poofGroup->add<Image>("poof.png", Size{80, 70})) {
  clip_->moveTo(kHeroRest);
  clip_->myName = kHeroName;
  clip_->isVisible = false;
  poof_->isVisible = false;

  platform::Fixture circle = shop.definition.hero.body;
  circle.radius = kRadius;
  body_ = shop.physics.addBody(clip_, BodyType::fixed, {circle});
  // A bullet body is checked along its path, so a fast hero does not pass through thin obstacles
  // between two steps.
  body_.setBullet(true);

  shop.audio.load(character_.launchVoice);
  shop.audio.load(character_.resetVoice);
}

void Hero::place(Vec2 rest) {
  clip_->moveTo(rest);
  clip_->rotation = 0;
  clip_->isVisible = true;
  body_.setType(BodyType::fixed);
  body_.setActive(true);
  shop_.audio.play(character_.resetVoice);
}

void Hero::launch(Vec2 force) {
  shop_.audio.play(character_.launchVoice);
  // The type changes first, because a fixed body does not respond to a force.
  body_.setType(BodyType::dynamic);
  body_.applyForce(force);
  inAir_ = true;
}

void Hero::limitRotation() const {
  // Aiming sets angles such as 360 or 450, which this clamp would spoil, so it waits for the
  // launch.
  if (inAir_) clip_->rotation = std::clamp(clip_->rotation, -45.0F, 30.0F);
}

void Hero::vanish() const {
  body_.setLinearVelocity({});
  body_.setType(BodyType::fixed);
  body_.setActive(false);
  clip_->isVisible = false;
  clip_->rotation = 0;
}

void Hero::poof() const {
  vanish();
  // Vanishing leaves the position as it was, so the smoke rises where the hero disappeared.
  poof_->moveTo(position());
  poof_->alpha = 0;
  poof_->isVisible = true;
  const auto fadeOut = [this] { shop_.scope.tween(poof_, {.alpha = 0, .time = 2000ms}); };
  shop_.scope.tween(poof_, {.alpha = 1, .time = 100ms, .onComplete = fadeOut});
}

}  // namespace pelko
