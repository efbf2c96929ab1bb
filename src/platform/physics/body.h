#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/task.h"
#include "platform/display/node.h"

namespace platform {

struct BodyState;
struct JointState;

enum class BodyType { fixed, dynamic };

enum class ContactPhase { began, ended };

/// Two bodies have come to touch, or have parted, however many of their fixtures take part.
struct Collision {
  ContactPhase phase;
  const Node& self;
  const Node& other;
};

using CollisionListener = std::function<void(const Collision&)>;

/// A checked handle to a node's body: once the body is gone, it does nothing and reads as zero.
///
/// The body follows its node when the program moves or turns the node, and a dynamic body moves
/// its node in every step. Such a move places the body; it gives it no speed.
class Body {
 public:
  Body() = default;
  explicit Body(std::weak_ptr<BodyState> state) : state_(std::move(state)) {}

  explicit operator bool() const { return lock() != nullptr; }

  BodyType type() const;
  void setType(BodyType type) const;

  /// An inactive body neither moves nor touches anything.
  bool isActive() const;
  void setActive(bool isActive) const;

  /// A bullet does not pass through other dynamic bodies, however fast it is.
  void setBullet(bool isBullet) const;
  void setFixedRotation(bool isFixed) const;

  /// In points per second.
  Vec2 linearVelocity() const;
  void setLinearVelocity(Vec2 velocity) const;

  /// In newtons, at the body's centre, for the next step only.
  void applyForce(Vec2 force) const;

  /// In newton-seconds, at the body's centre.
  void applyLinearImpulse(Vec2 impulse) const;

  /// Use `Scope::onCollision`, so that the listener ends with its owner.
  Handle listen(CollisionListener listener) const;

 private:
  friend class PhysicsWorld;

  std::shared_ptr<BodyState> lock() const;

  std::weak_ptr<BodyState> state_;
};

/// A checked handle to a joint: removing it a second time does nothing.
class Joint {
 public:
  Joint() = default;
  explicit Joint(std::weak_ptr<JointState> state) : state_(std::move(state)) {}

  explicit operator bool() const { return !state_.expired(); }
  void remove() const;

 private:
  std::weak_ptr<JointState> state_;
};

}  // namespace platform
