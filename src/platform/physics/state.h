#pragma once

// What stands behind the physics handles. Only the physics sources include this.

#include <memory>
#include <vector>

#include "platform/core/signal.h"
#include "platform/physics/body.h"
#include "platform/physics/fixture.h"

class b2Body;
class b2Joint;
struct b2Vec2;

namespace platform {

/// For places and velocities alike.
b2Vec2 toMetres(Vec2 points);

struct BodyState : std::enable_shared_from_this<BodyState> {
  Ref<Node> node;
  b2Body* body = nullptr;

  /// As given, but that a fixture which covers the node has its rectangle written out.
  std::vector<Fixture> fixtures;
  Signal<const Collision&> collisions;

  /// Where body and node last agreed. A node found elsewhere has been moved by the program.
  Vec2 position;
  float rotation = 0;

  void followNode();
  void moveNode();
};

struct JointState {
  b2Joint* joint = nullptr;

  /// The world's joints, which own this one.
  std::vector<std::shared_ptr<JointState>>* joints = nullptr;

  /// Destroys the joint, and with it this record.
  void destroy();
};

}  // namespace platform
