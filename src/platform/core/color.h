/*
 * Defines a colour of four eight-bit channels, opaque black by default; the constants leave alpha
 * at 255.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack = {0, 0, 0};
inline constexpr Color kWhite = {255, 255, 255};

}  // namespace platform
