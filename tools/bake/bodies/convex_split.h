#pragma once

#include <cstddef>
#include <vector>

#include "bake/bodies/polygon.h"

namespace bake {

/// The most that the physics engine takes in one fixture.
constexpr std::size_t kMostVertices = 8;

/// Detail finer than this, in points, is dropped: the engine welds vertices 0.075 points apart.
constexpr double kFinestDetail = 0.1;

/// Splits an outline of either winding into a few convex pieces that cover it without overlap.
///
/// Each runs clockwise on the screen. Throws `Error` for an outline that crosses itself, has no
/// area or is somewhere too thin to be solid.
std::vector<Polygon> splitConvex(const Polygon& outline, double finestDetail = kFinestDetail);

}  // namespace bake
