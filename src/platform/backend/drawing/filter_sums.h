#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/backend/drawing/pixel.h"

/// What a filtered draw counts with, turned or upright.
namespace platform::filter {

/// Positions in a bitmap have 16 bits of fraction. One that rounding takes below zero wraps, and
/// is then skipped as lying beyond the bitmap's end.
inline std::uint32_t toFixed(float value) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(value * 65536));
}

/// Narrows `begin` and `end` to the columns in which `start + step * x` lies between 0 and
/// `limit`.
inline void narrow(float start, float step, float limit, float& begin, float& end) {
  if (std::abs(step) < 1e-6F) {
    if (start < 0 || start >= limit) end = begin;
    return;
  }
  const float atZero = -start / step;
  const float atLimit = (limit - start) / step;
  begin = std::max(begin, std::min(atZero, atLimit));
  end = std::min(end, std::max(atZero, atLimit));
}

/// Two pixels, channel by channel, with eight spare bits above each channel for the product.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using LaneBytes = std::uint8_t __attribute__((vector_size(8)));

inline Lanes widened(const Pixel* pair) {
  LaneBytes bytes{};
  std::memcpy(&bytes, pair, sizeof(bytes));
  return __builtin_convertvector(bytes, Lanes);
}

inline Lanes pairOf(Pixel first, Pixel second) {
  const std::array<Pixel, 2> pair = {first, second};
  return widened(pair.data());
}

}  // namespace platform::filter
