#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/signal.h"
#include "platform/physics/body.h"
#include "platform/physics/fixture.h"

namespace platform {

class Runtime;

/// The one scale between the stage and the simulation. Every shot of every level depends on it.
inline constexpr float kPointsPerMetre = 30;

/// A world of rigid bodies that takes one step a frame for as long as it exists. It has no bounds,
/// and its bodies never sleep.
///
/// Contacts are delivered after the step that found them, so their listeners may change any body
/// or joint. They must not destroy the world itself; a change of scene never does.
class PhysicsWorld {
 public:
  /// Gravity is in metres per second squared.
  PhysicsWorld(Runtime& runtime, Vec2 gravity);
  ~PhysicsWorld();

  /// Every contact of any two bodies, once, after the bodies' own listeners.
  Signal<const Collision&> collisions;

  /// Gives the node a body that lasts until the node is removed. All nodes with bodies must lie in
  /// groups that share one origin. The node's scale is not looked at.
  Body addBody(const Ref<Node>& node, BodyType type, std::vector<Fixture> fixtures);

  /// Pins two bodies together at a point, free to turn. They do not collide with each other.
  Joint addPivotJoint(const Body& first, const Body& second, Vec2 point);

  void pause() { isPaused_ = true; }
  void resume() { isPaused_ = false; }
  bool isPaused() const { return isPaused_; }

  /// Visits the fixtures of every active body. Each has its shape or its radius filled in.
  void forEachFixture(const std::function<void(const Node&, const Fixture&)>& visit) const;

 private:
  struct Simulation;

  void step();

  std::unique_ptr<Simulation> simulation_;
  bool isPaused_ = false;
  TaskSet tasks_;
};

}  // namespace platform
