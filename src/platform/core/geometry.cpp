/*
 * Builds, applies, inverts and combines affine maps. The two axes carry turn and scale, and the
 * origin carries the move.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

Rect unite(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Transform Transform::of(Vec2 position, float rotation, Vec2 scale) {
  // Wheels turn for as long as a level lasts, and large angles lose precision in radians.
  const float angle = toRadians(std::fmod(rotation, 360.0F));
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  // A turn of 90 with a scale of (2, 3) gives the axes (0, 2) and (-3, 0), up to rounding.
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
  const auto corner = [this](float x, float y) {
    const Vec2 p = apply(Vec2{x, y});
    return Rect{p.x, p.y, p.x, p.y};
  };
  return unite(unite(corner(rect.left, rect.top), corner(rect.right, rect.top)),
               unite(corner(rect.left, rect.bottom), corner(rect.right, rect.bottom)));
}

std::optional<Transform> Transform::inverse() const {
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // This turns down zero, subnormal, infinite and NaN areas, whose reciprocal could not be used.
  if (!std::isnormal(area)) return std::nullopt;
  Transform undo = {Vec2{yAxis.y, -xAxis.y} * (1 / area), Vec2{-yAxis.x, xAxis.x} * (1 / area), {}};
  // `undo.origin` must still be zero here. A scale of 2 with the origin (10, 0) gives (-5, 0).
  undo.origin = undo.apply(origin * -1);
  return undo;
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // Axes are directions, so the outer move must not reach them.
  const Transform linear = {outer.xAxis, outer.yAxis, {}};
  return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
}

}  // namespace platform
