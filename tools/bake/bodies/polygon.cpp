/*
 * Measures, thins, clips and checks polygons, stored as loops whose last vertex joins the first
 * without being repeated. Sides and windings come from the sign of `turn`, while `simplified` and
 * `requireSimple` also use the distance from a point to an edge.
 */
#include "bake/bodies/polygon.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/error.h"

namespace bake {
namespace {

constexpr double kTouching = 1e-6;

// Clamping keeps the nearest point on the edge. For the edge from 0,0 to 10,0, the point 5,3 has a
// share of 0.5 and is 3 away; 14,3 is clamped from 1.4 to 1 and is 5 away from the end. An edge
// without length would divide by zero.
double distanceToEdge(Point point, Point from, Point to) {
  const Point along{to.x - from.x, to.y - from.y};
  const double lengthSquared = along.x * along.x + along.y * along.y;
  if (lengthSquared == 0) return distance(point, from);
  const double projected = (point.x - from.x) * along.x + (point.y - from.y) * along.y;
  const double share = std::clamp(projected / lengthSquared, 0.0, 1.0);
  return distance(point, {from.x + share * along.x, from.y + share * along.y});
}

// The first test finds true crossings, where each edge has the other's ends on both its sides. The
// second finds edges that touch or overlap, where a turn is near zero and its sign tells nothing.
bool edgesMeet(Point a, Point b, Point c, Point d) {
  if (turn(a, b, c) * turn(a, b, d) < -kTouching && turn(c, d, a) * turn(c, d, b) < -kTouching) {
    return true;
  }
  return std::min({distanceToEdge(a, c, d), distanceToEdge(b, c, d), distanceToEdge(c, a, b),
                   distanceToEdge(d, a, b)}) < kTouching;
}

}  // namespace

// Adds a fan of triangles from the first vertex. In a hollow outline some count as negative and
// cancel the excess.
double signedArea(const Polygon& polygon) {
  double twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    twice += turn(polygon[0], polygon[i - 1], polygon[i]);
  }
  return twice / 2;
}

// Bulges are measured afresh after each removal, as the neighbours' have changed. The result can
// be down to two vertices, so callers must check.
Polygon simplified(Polygon polygon, double tolerance) {
  // Taking the least telling vertex each time thins a finely drawn curve evenly.
  while (polygon.size() >= 3) {
    const std::size_t count = polygon.size();
    std::vector<double> bulges;
    for (std::size_t i = 0; i < count; ++i) {
      const Point before = polygon[(i + count - 1) % count];
      bulges.push_back(distanceToEdge(polygon[i], before, polygon[(i + 1) % count]));
    }
    const auto least = std::ranges::min_element(bulges);
    if (*least >= tolerance) break;
    polygon.erase(polygon.begin() + (least - bulges.begin()));
  }
  return polygon;
}

// Cuts the polygon by one side of the window after another. Inside is where `turn` is not
// negative, hence the clockwise window.
Polygon intersection(Polygon polygon, const Polygon& window) {
  for (std::size_t side = 0; side < window.size(); ++side) {
    const auto depth = [&](Point p) {
      return turn(window[side], window[(side + 1) % window.size()], p);
    };
    Polygon inside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point from = polygon[i];
      const Point to = polygon[(i + 1) % polygon.size()];
      if (depth(from) >= 0) inside.push_back(from);
      // A vertex right on the side has depth 0 and was kept above, so it is not added again as a
      // crossing.
      if (depth(from) * depth(to) >= 0) continue;
      // Depths of 3 and -1 give a share of 0.75.
      const double share = depth(from) / (depth(from) - depth(to));
      inside.push_back({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    polygon = std::move(inside);
  }
  return polygon;
}

// Neighbouring edges share a vertex and would count as touching, so `j` starts two further on. For
// the last `i` the inner loop is empty, which keeps `i + 1` in range.
void requireSimple(const Polygon& polygon) {
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The last edge is the neighbour of the first.
    for (std::size_t j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
      if (!edgesMeet(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count])) continue;
      throw Error(fmt::format("the outline crosses itself: see the edges from {},{} and from {},{}",
                              polygon[i].x, polygon[i].y, polygon[j].x, polygon[j].y));
    }
  }
}

}  // namespace bake
