#pragma once

#include <cstdint>

#include "platform/core/color.h"

namespace platform {

/// 0xAARRGGBB, with the colour already multiplied by the alpha. Mixed in this form, the colour of a
/// transparent pixel cannot bleed into its neighbours as a dark fringe.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaque = 0xff000000;

/// Weights run from 0 to this.
inline constexpr std::uint32_t kFullWeight = 256;

constexpr std::uint32_t alphaOf(Pixel pixel) {
  return pixel >> 24;
}

/// Both work on two channels at a time, each with eight spare bits above it for the product.
constexpr Pixel scaled(Pixel pixel, std::uint32_t weight) {
  constexpr Pixel kPair = 0x00ff00ff;
  return ((pixel & kPair) * weight >> 8 & kPair) | ((pixel >> 8 & kPair) * weight & ~kPair);
}

constexpr Pixel mixed(Pixel from, Pixel to, std::uint32_t weight) {
  constexpr Pixel kPair = 0x00ff00ff;
  const std::uint32_t rest = kFullWeight - weight;
  return (((from & kPair) * rest + (to & kPair) * weight) >> 8 & kPair) |
         (((from >> 8 & kPair) * rest + (to >> 8 & kPair) * weight) & ~kPair);
}

constexpr Pixel over(Pixel top, Pixel bottom) {
  return top + scaled(bottom, kFullWeight - alphaOf(top));
}

/// From 0xAARRGGBB whose colour has not been multiplied yet.
constexpr Pixel premultiplied(std::uint32_t straight) {
  return scaled(straight | kOpaque, alphaOf(straight) + 1);
}

constexpr Pixel toPixel(Color color) {
  return premultiplied(Pixel{color.a} << 24 | color.r << 16 | color.g << 8 | color.b);
}

/// For a pixel that is opaque.
constexpr Color toColor(Pixel pixel) {
  const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
  return {channel(16), channel(8), channel(0)};
}

/// From a share between 0 and 1.
constexpr std::uint32_t toWeight(float share) {
  return static_cast<std::uint32_t>(share * (kFullWeight + 0.5F));
}

}  // namespace platform
