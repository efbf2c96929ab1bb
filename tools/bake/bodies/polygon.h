#pragma once

#include <cmath>
#include <vector>

namespace bake {

/// In points, with y growing downwards.
struct Point {
  double x = 0;
  double y = 0;
};

using Polygon = std::vector<Point>;

inline double distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

/// Twice the area of the triangle; positive if it runs clockwise on the screen.
inline double turn(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

/// Positive if the polygon runs clockwise on the screen.
double signedArea(const Polygon& polygon);

/// The polygon without the vertices that change its shape by less than `tolerance`: those on a
/// straight edge and those on top of a neighbour.
Polygon simplified(Polygon polygon, double tolerance);

/// What lies within both of two convex, clockwise polygons; empty if they are apart.
Polygon intersection(Polygon polygon, const Polygon& window);

/// Throws `Error`, with the place, if the polygon crosses or touches itself.
void requireSimple(const Polygon& polygon);

}  // namespace bake
