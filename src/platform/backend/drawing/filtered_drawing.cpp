#include "platform/backend/drawing/filtered_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend/drawing/filter_sums.h"
#include "platform/backend/drawing/turned_rows.h"
#include "platform/backend/drawing/wide_lanes.h"

namespace platform {
namespace {

using filter::narrow;
using filter::toFixed;

/// Mixes the upper row with the lower one by `down`, as `mixed` does, and lays that over the
/// canvas, four pixels at a time: what the wide lanes leave over, or all of it without them.
void mixOver(const Pixel* __restrict upper, const Pixel* __restrict lower, std::uint32_t down,
             Pixel* __restrict bottom, std::size_t count) {
  using Wide = std::uint16_t __attribute__((vector_size(32)));
  using WideBytes = std::uint8_t __attribute__((vector_size(16)));
  const auto lane = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
  const Wide downs = lane(down) + Wide{};
  const Wide rests = lane(kFullWeight - down) + Wide{};
  const Wide full = lane(kFullWeight) + Wide{};
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    WideBytes above{};
    WideBytes below{};
    WideBytes under{};
    std::memcpy(&above, upper + i, sizeof(above));
    std::memcpy(&below, lower + i, sizeof(below));
    std::memcpy(&under, bottom + i, sizeof(under));
    const Wide top = (__builtin_convertvector(above, Wide) * rests +
                      __builtin_convertvector(below, Wide) * downs) >>
                     8;
    const Wide alphas =
        __builtin_shufflevector(top, top, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const Wide sum = top + ((__builtin_convertvector(under, Wide) * (full - alphas)) >> 8);
    const WideBytes bytes = __builtin_convertvector(sum, WideBytes);
    std::memcpy(bottom + i, &bytes, sizeof(bytes));
  }
  for (; i < count; ++i) bottom[i] = over(mixed(upper[i], lower[i], down), bottom[i]);
}

/// Laying a transparent pixel over leaves the canvas as it was, and an opaque one covers it, so
/// one loop without a branch blends them all, several pixels at a time.
void layOver(const Pixel* __restrict top, Pixel* __restrict bottom, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bottom[i] = over(top[i], bottom[i]);
}

bool isEmpty(const Stretched& row) {
  return row.begin == row.end;
}

}  // namespace

void FilteredDrawing::draw(const PictureRuns& picture, const Transform& toCanvas, Rows covered,
                           std::uint32_t weight, const Band& band) {
  const auto toBitmap = toCanvas.inverse();
  if (!toBitmap) return;
  const Bitmap& bitmap = picture.whole();
  stretched_.startDraw(toCanvas, weight);
  const int top = std::max(covered.top, band.top);
  const int bottom = std::min(covered.bottom, band.bottom);
  // Rows stretched once serve every row of the canvas only if they all start alike.
  if (toBitmap->xAxis.y == 0 && toBitmap->yAxis.x == 0) {
    drawUpright(bitmap, picture.extents(), *toBitmap, weight, band, top, bottom);
  } else {
    drawTurned(bitmap, picture.extents(), reaches_, *toBitmap, weight, band, top, bottom);
  }
}

void FilteredDrawing::drawUpright(const Bitmap& bitmap, const std::vector<Extent>& extents,
                                  const Transform& toBitmap, std::uint32_t weight, const Band& band,
                                  int top, int bottom) {
  // The columns of the bitmap that the band's top row reads, and so every row of it.
  const Vec2 corner = toBitmap.apply(Vec2{0.5F, top + 0.5F}) + Vec2{0.5F, 0.5F};
  float begin = 0;
  float end = band.width;
  narrow(corner.x, toBitmap.xAxis.x, bitmap.width() + 1, begin, end);
  if (begin >= end) return;
  const int first = std::ceil(begin);
  const int count = static_cast<int>(std::ceil(end)) - first;
  const Stretch stretch = {corner.x + toBitmap.xAxis.x * first, toBitmap.xAxis.x, weight, count};
  const auto rowAt = [&](int y) -> std::optional<Row> {
    const float v = toBitmap.apply(Vec2{0.5F, y + 0.5F}).y + 0.5F;
    if (v < 0 || v >= bitmap.height() + 1) return std::nullopt;
    return Row{toFixed(v), band.row(y) + first};
  };
  // Two rows of the canvas that mix the same two rows of the bitmap, each by some of both.
  const auto isMixedAlike = [](const Row& upper, const Row& lower) {
    return upper.v >> 16 == lower.v >> 16 && (upper.v >> 8 & 0xff) != 0 &&
           (lower.v >> 8 & 0xff) != 0;
  };
  for (int y = top; y < bottom; ++y) {
    const auto row = rowAt(y);
    if (!row) continue;
    // The next row of the canvas mostly mixes the same two rows of the bitmap, and is mixed in
    // the same pass.
    auto next = y + 1 < bottom ? rowAt(y + 1) : std::nullopt;
    if (next && isMixedAlike(*row, *next)) {
      ++y;
    } else {
      next.reset();
    }
    mixRows(bitmap, extents, stretch, *row, next);
  }
}

void FilteredDrawing::mixRows(const Bitmap& bitmap, const std::vector<Extent>& extents,
                              const Stretch& stretch, const Row& row,
                              const std::optional<Row>& next) {
  const std::uint32_t v = row.v;
  if (v >= toFixed(bitmap.height() + 1)) return;
  const int upperRow = static_cast<int>(v >> 16);
  const std::uint32_t down = v >> 8 & 0xff;
  const Stretched& upper = stretched_.row(bitmap, extents, upperRow, upperRow + 1, stretch);
  if (down == 0) {
    layOver(upper.pixels.data() + upper.begin, row.out + upper.begin, upper.end - upper.begin);
    return;
  }
  const Stretched& lower = stretched_.row(bitmap, extents, upperRow + 1, upperRow, stretch);
  if (isEmpty(upper) && isEmpty(lower)) return;
  // Where either row has anything to mix.
  const int begin = std::min(isEmpty(upper) ? lower.begin : upper.begin,
                             isEmpty(lower) ? upper.begin : lower.begin);
  const int end =
      std::max(isEmpty(upper) ? lower.end : upper.end, isEmpty(lower) ? upper.end : lower.end);
  const std::size_t mixes = end - begin;
  const std::uint32_t nextDown = next ? next->v >> 8 & 0xff : 0;
  Pixel* const nextOut = next ? next->out + begin : nullptr;
  std::size_t done = 0;
  if (wide::isAvailable()) {
    done = wide::mixPairOver(stretched_.paired(upper, lower, begin, mixes), down, row.out + begin,
                             nextDown, nextOut, mixes);
  }
  const Pixel* const upperPixels = upper.pixels.data() + begin + done;
  const Pixel* const lowerPixels = lower.pixels.data() + begin + done;
  mixOver(upperPixels, lowerPixels, down, row.out + begin + done, mixes - done);
  if (next) mixOver(upperPixels, lowerPixels, nextDown, nextOut + done, mixes - done);
}

}  // namespace platform
