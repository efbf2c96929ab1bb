#pragma once

#include <ostream>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

// How a failing test shows the platform's values.
namespace platform {

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out) {
  *out << size.width << " by " << size.height;
}

inline void PrintTo(Color color, std::ostream* out) {
  *out << +color.r << ' ' << +color.g << ' ' << +color.b;
}

}  // namespace platform
