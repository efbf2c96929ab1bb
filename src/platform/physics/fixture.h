#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

/// Two fixtures collide when each one's category is in the other's mask. Fixtures that share a
/// positive group always collide, and those that share a negative group never do.
struct CollisionFilter {
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xffff;
  std::int16_t groupIndex = 0;

  friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

/// One convex part of a body, in points from its node's centre. With neither a shape nor a radius
/// it covers the node's rectangle.
struct Fixture {
  /// Kilograms to the square metre.
  float density = 1;
  float friction = 0.5;

  /// The share of its speed that a body keeps in a rebound. Of two fixtures the greater counts.
  float bounce = 0;
  CollisionFilter filter;

  /// A convex polygon of three to eight corners.
  std::vector<Vec2> shape;
  std::optional<float> radius;

  /// A sensor reports contacts and pushes nothing.
  bool isSensor = false;

  friend bool operator==(const Fixture&, const Fixture&) = default;
};

}  // namespace platform
