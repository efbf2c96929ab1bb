/*
 * Carries places and speeds between the display, in points and degrees, and Box2D, in metres and
 * radians. `followNode` runs before a step and `moveNode` after it, and both record the place on
 * which body and node agree. The handles hold weak references and look up their state anew in
 * every call.
 */
#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include "platform/physics/state.h"
#include "platform/physics/world.h"

namespace platform {
namespace {

Vec2 toPoints(b2Vec2 metres) {
  return Vec2{metres.x, metres.y} * kPointsPerMetre;
}

}  // namespace

b2Vec2 toMetres(Vec2 points) {
  return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}

void BodyState::followNode() {
  const bool hasMoved = node->position() != position;
  const bool hasTurned = node->rotation != rotation;
  if (!hasMoved && !hasTurned) return;
  position = node->position();
  rotation = node->rotation;
  // What the program left alone keeps its exact value, not one that went through other units.
  body->SetTransform(hasMoved ? toMetres(position) : body->GetPosition(),
                     hasTurned ? toRadians(rotation) : body->GetAngle());
}

void BodyState::moveNode() {
  position = toPoints(body->GetPosition());
  rotation = toDegrees(body->GetAngle());
  node->moveTo(position);
  node->rotation = rotation;
}

std::shared_ptr<BodyState> Body::lock() const {
  // The state can outlast its node until the next step, or while a contact is queued. The Box2D
  // body is destroyed only after the node is gone, so a node that is present means that `body` is
  // still valid.
  auto state = state_.lock();
  return state && state->node ? state : nullptr;
}

BodyType Body::type() const {
  const auto state = lock();
  return state && state->body->GetType() == b2_dynamicBody ? BodyType::dynamic : BodyType::fixed;
}

void Body::setType(BodyType type) const {
  if (const auto state = lock()) {
    state->body->SetType(type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody);
  }
}

bool Body::isActive() const {
  const auto state = lock();
  return state && state->body->IsEnabled();
}

void Body::setActive(bool isActive) const {
  if (const auto state = lock()) state->body->SetEnabled(isActive);
}

void Body::setBullet(bool isBullet) const {
  if (const auto state = lock()) state->body->SetBullet(isBullet);
}

void Body::setFixedRotation(bool isFixed) const {
  if (const auto state = lock()) state->body->SetFixedRotation(isFixed);
}

Vec2 Body::linearVelocity() const {
  const auto state = lock();
  return state ? toPoints(state->body->GetLinearVelocity()) : Vec2{};
}

void Body::setLinearVelocity(Vec2 velocity) const {
  if (const auto state = lock()) state->body->SetLinearVelocity(toMetres(velocity));
}

void Body::applyForce(Vec2 force) const {
  // Forces and impulses are already in Box2D's units, so unlike velocities they are not scaled.
  if (const auto state = lock()) state->body->ApplyForceToCenter({force.x, force.y}, true);
}

void Body::applyLinearImpulse(Vec2 impulse) const {
  if (const auto state = lock()) {
    state->body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
  }
}

Handle Body::listen(CollisionListener listener) const {
  const auto state = lock();
  return state ? state->node->tie(state->collisions.connect(std::move(listener))) : Handle();
}

void JointState::destroy() {
  // Box2D's joint goes first, while this record still names it. The erasure may free the record,
  // so nothing may touch its members afterwards.
  joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
  std::erase_if(*joints, [this](const auto& other) { return other.get() == this; });
}

void Joint::remove() const {
  // The locked pointer keeps the record alive until `destroy` returns.
  if (const auto state = state_.lock()) state->destroy();
}

}  // namespace platform
