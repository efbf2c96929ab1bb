#pragma once

#include <numbers>
#include <optional>

// Lengths are in points, x to the right and y downwards. Angles are in degrees, clockwise.
namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

float length(Vec2 v);

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Size size() const { return {right - left, bottom - top}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  /// The edges count as inside.
  constexpr bool contains(Vec2 p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The smallest rectangle that holds both.
Rect unite(const Rect& a, const Rect& b);

constexpr float toRadians(float degrees) {
  return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
  return radians * (180 / std::numbers::pi_v<float>);
}

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
  Vec2 xAxis = {1, 0};
  Vec2 yAxis = {0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves.
  static Transform of(Vec2 position, float rotation, Vec2 scale);

  constexpr Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }

  /// The upright rectangle around the mapped corners.
  Rect apply(const Rect& rect) const;

  /// The map that undoes this one; absent if this one flattens the plane.
  std::optional<Transform> inverse() const;

  /// The map that applies `inner` first and `outer` second.
  friend Transform operator*(const Transform& outer, const Transform& inner);

  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace platform
