/*
 * Resizes a bitmap in two passes, one axis at a time, with a filter that widens as the picture
 * shrinks. The source pixels and weights for both axes are worked out first. Each row of the
 * result is then mixed from whole source rows, mixed again across the columns, and packed into
 * bytes. Between the passes the channels stay floats, so they are rounded and clamped once, at the
 * end.
 */
#include "platform/backend/drawing/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace platform {
namespace {

constexpr int kChannels = sizeof(Pixel);

/// The source pixels that make one pixel of the result, along one axis.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// It is 1 at 0, and 0 at 1 and from 2 on. Between 1 and 2 it dips below 0, to -0.0625 at 1.5,
// which keeps edges sharp.
float catmullRom(float distance) {
  const float d = std::abs(distance);
  if (d < 1) return (1.5F * d - 2.5F) * d * d + 1;
  return d < 2 ? ((-0.5F * d + 2.5F) * d - 4) * d + 2 : 0;
}

std::vector<Taps> tapsAlong(float from, float to, int sourceLength, int length) {
  const int lowest = std::clamp(static_cast<int>(std::min(from, to)), 0, sourceLength - 1);
  const int highest =
      std::clamp(static_cast<int>(std::ceil(std::max(from, to))) - 1, lowest, sourceLength - 1);
  // Negative if the sides are swapped: from 4 to 0 over 4 pixels, the centres run 3, 2, 1, 0.
  const float step = (to - from) / length;
  const float spread = std::max(std::abs(step), 1.0F);

  std::vector<Taps> all(length);
  for (int i = 0; i < length; ++i) {
    // Stretching 2 pixels to 4, the first centre is 0.25 - 0.5 = -0.25, held at 0. Held between
    // the end pixels, a centre has one of them within half a pixel, whose weight is not 0, so
    // trimming the zeros leaves at least one weight.
    const float centre = std::clamp<float>(from + (i + 0.5F) * step - 0.5F, lowest, highest);
    auto& [first, weights] = all[i];
    first = std::max(static_cast<int>(std::ceil(centre - 2 * spread)), lowest);
    const int last = std::min(static_cast<int>(centre + 2 * spread), highest);
    while (catmullRom((first - centre) / spread) == 0) ++first;
    for (int j = first; j <= last; ++j) weights.push_back(catmullRom((j - centre) / spread));
    while (weights.back() == 0) weights.pop_back();

    // Weights cut off at an edge or spread wide need not add up to 1; undivided, they would change
    // a plain colour.
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
    for (float& weight : weights) weight /= sum;
  }
  return all;
}

void mixRows(const Bitmap& source, const Taps& taps, std::vector<float>& channels) {
  std::ranges::fill(channels, 0.0F);
  int y = taps.first;
  for (const float weight : taps.weights) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.row(y++));
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i] += bytes[i] * weight;
  }
}

void mixColumns(const std::vector<float>& channels, const std::vector<Taps>& columns, float* out) {
  for (const Taps& taps : columns) {
    std::array<float, kChannels> sum{};
    const float* in = &channels[taps.first * kChannels];
    for (const float weight : taps.weights) {
      for (int c = 0; c < kChannels; ++c) sum[c] += in[c] * weight;
      in += kChannels;
    }
    out = std::ranges::copy(sum, out).out;
  }
}

void pack(const std::vector<float>& channels, Pixel* row) {
  auto* bytes = reinterpret_cast<std::uint8_t*>(row);
  const float* in = channels.data();
  const std::size_t count = channels.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Rounds to the nearest: 2.5 gives 6 >> 1 = 3, and 2.4 gives 5 >> 1 = 2.
    bytes[i] = std::clamp(static_cast<int>(in[i] * 2 + 1) >> 1, 0, 255);
  }
  // The filter overshoots at hard edges, and a colour above its alpha would overflow in blending.
  for (std::size_t x = 0; x < count / kChannels; ++x) {
    const Pixel pixel = row[x];
    const auto limited = [&](int shift) {
      return std::min(pixel >> shift & 0xff, alphaOf(pixel)) << shift;
    };
    row[x] = (pixel & kOpaque) | limited(16) | limited(8) | limited(0);
  }
}

}  // namespace

Bitmap resample(const Bitmap& source, const Rect& area, PixelSize size) {
  if (source.isEmpty()) return Bitmap(size);
  if (size == source.size() && area == source.bounds()) return source;

  const auto columns = tapsAlong(area.left, area.right, source.width(), size.width);
  const auto rows = tapsAlong(area.top, area.bottom, source.height(), size.height);
  // Each column would then have a single tap of weight 1, so the pass across would change nothing
  // and is left out.
  const bool keepsColumns =
      size.width == source.width() && area.left == 0 && area.right == size.width;
  std::vector<float> sourceRow(source.width() * kChannels);
  std::vector<float> resultRow(size.width * kChannels);

  Bitmap result(size);
  for (int y = 0; y < size.height; ++y) {
    mixRows(source, rows[y], sourceRow);
    if (!keepsColumns) mixColumns(sourceRow, columns, resultRow.data());
    pack(keepsColumns ? sourceRow : resultRow, result.row(y));
  }
  return result;
}

}  // namespace platform
