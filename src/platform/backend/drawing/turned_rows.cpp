#include "platform/backend/drawing/turned_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/backend/drawing/filter_sums.h"
#include "platform/backend/drawing/wide_lanes.h"

namespace platform {
namespace {

using filter::LaneBytes;
using filter::Lanes;
using filter::narrow;
using filter::toFixed;

/// Mixes the pair's first pixel with its second, as `mixed` does.
Pixel mixedAcross(const Lanes& pair, std::uint32_t weight) {
  const auto lane = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
  const std::uint16_t rest = lane(kFullWeight - weight);
  const Lanes weights = {rest,         rest,         rest,         rest,
                         lane(weight), lane(weight), lane(weight), lane(weight)};
  const Lanes parts = pair * weights;
  const Lanes sum = (parts + __builtin_shufflevector(parts, parts, 4, 5, 6, 7, 0, 1, 2, 3)) >> 8;
  const LaneBytes bytes = __builtin_convertvector(sum, LaneBytes);
  Pixel pixel = 0;
  std::memcpy(&pixel, &bytes, sizeof(pixel));
  return pixel;
}

/// The same as mixing across, on the row above and the row below, and then down between those, but
/// with all the channels of both rows at once.
Pixel mixedBetween(const Pixel* above, const Pixel* below, std::uint32_t across,
                   std::uint32_t down) {
  const Lanes upper = filter::widened(above);
  const Lanes lower = filter::widened(below);
  const Lanes left = __builtin_shufflevector(upper, lower, 0, 1, 2, 3, 8, 9, 10, 11);
  const Lanes right = __builtin_shufflevector(upper, lower, 4, 5, 6, 7, 12, 13, 14, 15);
  const auto lane = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
  return mixedAcross((left * lane(kFullWeight - across) + right * lane(across)) >> 8, down);
}

/// Where a row of the canvas starts reading the bitmap, at its pixel `first`, and how many of its
/// pixels do.
struct Reach {
  Vec2 start;
  int first = 0;
  int count = 0;
};

std::optional<Reach> reachOf(const Bitmap& bitmap, const Transform& toBitmap, int width, int y) {
  // Counted from the centre of the first pixel of the bitmap's frame.
  const Vec2 start = toBitmap.apply(Vec2{0.5F, y + 0.5F}) + Vec2{0.5F, 0.5F};
  const Vec2 step = toBitmap.xAxis;
  float begin = 0;
  float end = width;
  narrow(start.x, step.x, bitmap.width() + 1, begin, end);
  narrow(start.y, step.y, bitmap.height() + 1, begin, end);
  if (begin >= end) return std::nullopt;
  const int first = std::ceil(begin);
  return Reach{start + step * first, first, static_cast<int>(std::ceil(end)) - first};
}

/// The pixels of a turned row that read nothing but the transparent ends of the bitmap's rows
/// that it crosses are skipped, and the rest are blended as they are mixed.
void filterRow(const Bitmap& bitmap, const Reaches& reaches, Vec2 start, Vec2 step,
               std::uint32_t weight, Pixel* out, int count) {
  const std::uint32_t uStep = toFixed(step.x);
  const std::uint32_t vStep = toFixed(step.y);
  const std::uint32_t uEnd = toFixed(bitmap.width() + 1);
  const std::uint32_t vEnd = toFixed(bitmap.height() + 1);
  const Pixel* corner = bitmap.row(-1) - 1;
  const std::size_t stride = bitmap.stride();

  // Counted in the frame, a mix that starts in a row reads it and the next one.
  const float lastY = start.y + step.y * std::max(count - 1, 0);
  const int lowestRow = std::clamp<int>(std::floor(std::min(start.y, lastY)), 0, bitmap.height());
  const int highestRow = std::clamp<int>(std::floor(std::max(start.y, lastY)), 0, bitmap.height());
  const auto [lowest, highest] = reaches.over(lowestRow, highestRow + 1);
  if (lowest == highest) return;
  float first = 0;
  float last = count;
  narrow(start.x - lowest, step.x, highest + 1 - lowest, first, last);
  const int begin = std::max(0, static_cast<int>(std::floor(first)));
  const int end = std::min(count, static_cast<int>(std::ceil(last)) + 1);

  int i = begin;
  std::uint32_t u = toFixed(start.x) + begin * uStep;
  std::uint32_t v = toFixed(start.y) + begin * vStep;
  if (wide::isAvailable() && begin < end) {
    const wide::Turn turn = {corner, stride, uStep, vStep, uEnd, vEnd, weight};
    const int done = wide::filter(turn, u, v, out + begin, end - begin);
    i += done;
    u += done * uStep;
    v += done * vStep;
  }
  for (; i < end; ++i, u += uStep, v += vStep) {
    if (u >= uEnd || v >= vEnd) continue;
    const Pixel* above = corner + (v >> 16) * stride + (u >> 16);
    const Pixel* below = above + stride;
    if ((above[0] | above[1] | below[0] | below[1]) == 0) continue;

    const Pixel pixel = mixedBetween(above, below, u >> 8 & 0xff, v >> 8 & 0xff);
    out[i] = over(weight < kFullWeight ? scaled(pixel, weight) : pixel, out[i]);
  }
}

}  // namespace

void drawTurned(const Bitmap& bitmap, const std::vector<Extent>& extents,
                std::optional<Reaches>& reaches, const Transform& toBitmap, std::uint32_t weight,
                const Band& band, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    const auto reach = reachOf(bitmap, toBitmap, band.width, y);
    if (!reach) continue;
    if (!reaches) reaches.emplace(extents);
    filterRow(bitmap, *reaches, reach->start, toBitmap.xAxis, weight, band.row(y) + reach->first,
              reach->count);
  }
}

}  // namespace platform
