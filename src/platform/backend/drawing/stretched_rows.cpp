/*
 * Stretches single rows of a bitmap across the canvas and keeps the last two, with a form of the
 * two made ready for mixing. A draw begins with `startDraw`, which drops what another draw left;
 * after that, a row that is not kept is faded if need be, stretched where it is not transparent,
 * and cleared elsewhere. Columns are stepped through in fixed point, eight pixels at a time where
 * the processor allows, otherwise one or two.
 */
#include "platform/backend/drawing/stretched_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend/drawing/filter_sums.h"

namespace platform {

using filter::LaneBytes;
using filter::Lanes;
using filter::toFixed;

void StretchedRows::startDraw(const Transform& toCanvas, std::uint32_t weight) {
  // The rows of the band above serve the same draw in this one.
  if (toCanvas == drawnFor_ && weight == weightFor_) return;
  for (Stretched& done : rows_) done.row = -1;
  // The pair is known by its row numbers alone, which another draw would repeat, so it must be
  // forgotten along with the rows.
  pair_.upperRow = pair_.lowerRow = -1;
  drawnFor_ = toCanvas;
  weightFor_ = weight;
}

const Stretched& StretchedRows::stretchAnew(const Bitmap& bitmap,
                                            const std::vector<Extent>& extents, int row, int kept,
                                            const Stretch& stretch) {
  const int count = stretch.count;
  // The caller may still hold the row numbered `kept` to mix with this one, so the other is
  // overwritten.
  Stretched& made = rows_[0].row == kept ? rows_[1] : rows_[0];
  made.row = row;
  made.pixels.resize(count);
  made.begin = made.end = 0;
  // What the stretch leaves is transparent: another row that is mixed with this one may reach
  // further.
  const auto clearedAround = [&made, count](int begin, int end) -> const Stretched& {
    std::fill_n(made.pixels.begin(), begin, 0);
    std::fill(made.pixels.begin() + end, made.pixels.begin() + count, 0);
    return made;
  };
  if (row >= static_cast<int>(extents.size())) return clearedAround(count, count);
  // Counted in the frame's columns, a mix that starts at `column` reads it and the next one.
  const Extent& extent = extents[row];
  if (extent.begin == extent.end) return clearedAround(count, count);

  // Only the pixels of the canvas whose mix starts between those columns are stretched.
  float first = 0;
  float last = count;
  filter::narrow(stretch.startX - extent.begin, stretch.step, extent.end + 1 - extent.begin, first,
                 last);
  // Rounded outwards, so that no pixel is lost to float error: 2.3 to 7.6 becomes 2 to 9, the end
  // excluded.
  const int begin = std::max(0, static_cast<int>(std::floor(first)));
  const int end = std::min(count, static_cast<int>(std::ceil(last)) + 1);
  if (begin >= end) return clearedAround(count, count);
  made.begin = begin;
  made.end = end;
  clearedAround(begin, end);

  // Row 0 of the frame lies above the bitmap and its column 0 to the left, so the bitmap's own
  // first pixel is at row 1, column 1.
  const Pixel* in = bitmap.row(-1) - 1 + static_cast<std::ptrdiff_t>(row) * bitmap.stride();
  if (stretch.weight < kFullWeight) {
    // Faded once, the row's pixels serve every pixel that mixes them.
    const auto length = static_cast<std::size_t>(bitmap.stride());
    faded_.resize(length);
    // The wide code returns how many pixels it has done, and the loop after it fades the rest.
    std::size_t i = wide::isAvailable() ? wide::fade(in, stretch.weight, faded_.data(), length) : 0;
    for (; i < length; ++i) faded_[i] = scaled(in[i], stretch.weight);
    in = faded_.data();
  }
  stretchInto(made, bitmap, in, stretch);
  return made;
}

void StretchedRows::stretchInto(Stretched& made, const Bitmap& bitmap, const Pixel* in,
                                const Stretch& stretch) {
  const std::uint32_t uStep = toFixed(stretch.step);
  // A mix may start as far as column `width`: in a bitmap 4 wide, column 4 holds the last pixel,
  // mixed with the frame's column 5.
  const std::uint32_t uEnd = toFixed(bitmap.width() + 1);
  const std::uint32_t uStart = toFixed(stretch.startX);
  const wide::ColumnPlan* plan = nullptr;
  if (wide::isAvailable()) {
    if (!columns_.isFor(uStart, uStep, stretch.count)) {
      columns_ = wide::ColumnPlan(uStart, uStep, uEnd, stretch.count, bitmap.stride());
    }
    plan = &columns_;
  }

  // Magnified, neighbours on the canvas mix the same two columns, and two are mixed at once.
  int column = -1;
  Pixel right = 0;
  Lanes lefts{};
  Lanes rights{};
  const int end = made.end;
  for (int i = made.begin; i < end;) {
    // The wide code works in whole groups of eight counted from pixel 0. From 8 to 21 it can take
    // 8 to 15, and 16 to 20 are left to the code below.
    if (plan && i % wide::kEight == 0) {
      const int reached =
          wide::stretch(in, *plan, i / wide::kEight, end / wide::kEight, made.pixels.data());
      if (reached > i) {
        i = reached;
        column = -1;
        continue;
      }
    }
    const std::uint32_t u = uStart + static_cast<std::uint32_t>(i) * uStep;
    if (u >= uEnd) {
      ++i;
      continue;
    }
    if (const int at = static_cast<int>(u >> 16); at != column) {
      const Pixel left = at == column + 1 ? right : in[at];
      right = in[at + 1];
      lefts = filter::pairOf(left, left);
      rights = filter::pairOf(right, right);
      column = at;
    }
    const std::uint32_t next = u + uStep;
    const bool isPaired = i + 1 < end && next < uEnd && static_cast<int>(next >> 16) == column;
    // The upper 16 bits are the column and the next 8 the weight of its right neighbour: 0x28000
    // is column 2, weight 128. With a step of 0x4000, the next pixel is in the same column with
    // weight 192.
    const auto first = static_cast<std::uint16_t>(u >> 8 & 0xff);
    const auto second = static_cast<std::uint16_t>(isPaired ? next >> 8 & 0xff : first);
    const Lanes weights = {first, first, first, first, second, second, second, second};
    const Lanes rests = static_cast<std::uint16_t>(kFullWeight) - weights;
    const LaneBytes bytes =
        __builtin_convertvector((lefts * rests + rights * weights) >> 8, LaneBytes);
    // Unpaired, only half of the lanes is stored, as the other half repeats this pixel and could
    // land beyond the row's end.
    std::memcpy(&made.pixels[i], &bytes, (isPaired ? 2 : 1) * sizeof(Pixel));
    i += isPaired ? 2 : 1;
  }
}

// Only whole eights are made ready; what remains of `count` is not in the lanes. Neither `begin`
// nor `count` is remembered, so both must stay the same for as long as the pair is reused.
void StretchedRows::pair(const Stretched& upper, const Stretched& lower, int begin,
                         std::size_t count) {
  pair_.upperRow = upper.row;
  pair_.lowerRow = lower.row;
  const std::size_t eights = count / wide::kEight;
  pair_.lanes.resize(eights * wide::kPairLanes);
  wide::pairRows(upper.pixels.data() + begin, lower.pixels.data() + begin, eights,
                 pair_.lanes.data());
}

}  // namespace platform
