#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend/drawing/bitmap.h"
#include "platform/backend/drawing/reaches.h"
#include "platform/backend/drawing/wide_lanes.h"
#include "platform/core/geometry.h"

namespace platform {

/// A row of the bitmap's frame, stretched over a row of the canvas and transparent outside
/// `begin` and `end`.
struct Stretched {
  int row = -1;
  int begin = 0;
  int end = 0;
  std::vector<Pixel> pixels;
};

/// How an upright draw reads each row of its bitmap: `count` pixels of the canvas, the first at
/// column `startX` of the bitmap's frame and each `step` further on, faded by `weight`.
struct Stretch {
  float startX;
  float step;
  std::uint32_t weight;
  int count;
};

/// Along a row of the canvas, an upright bitmap is read from the same two of its rows, and the
/// rows below read the same two again until the next row of the bitmap is reached. So each row of
/// the bitmap is stretched across the canvas once, however far it is magnified, and every pixel of
/// the canvas only mixes two stretched rows and blends. These are the last two rows stretched, and
/// what is made of them, kept from one band of the frame to the next for the same draw.
class StretchedRows {
 public:
  /// Everything stretched for another draw is forgotten: another place, size or strength
  /// stretches the rows differently.
  void startDraw(const Transform& toCanvas, std::uint32_t weight);

  // Both are asked for every row of the canvas, and mostly find what they are asked for made
  // already, so that much of them is written here, to be inlined.

  /// Row `row` of the bitmap's frame, whose rows reach `extents`, stretched. Of the two rows kept,
  /// the one that is not `kept` makes room for it if it is not there already.
  const Stretched& row(const Bitmap& bitmap, const std::vector<Extent>& extents, int row, int kept,
                       const Stretch& stretch) {
    for (const Stretched& done : rows_) {
      if (done.row == row) return done;
    }
    return stretchAnew(bitmap, extents, row, kept, stretch);
  }

  /// The two stretched rows, from `begin` on, made ready for every row of the canvas that mixes
  /// them.
  const std::uint16_t* paired(const Stretched& upper, const Stretched& lower, int begin,
                              std::size_t count) {
    if (pair_.upperRow != upper.row || pair_.lowerRow != lower.row)
      pair(upper, lower, begin, count);
    return pair_.lanes.data();
  }

 private:
  const Stretched& stretchAnew(const Bitmap& bitmap, const std::vector<Extent>& extents, int row,
                               int kept, const Stretch& stretch);
  void pair(const Stretched& upper, const Stretched& lower, int begin, std::size_t count);

  /// Two stretched rows made ready to be mixed, and which they are.
  struct Pair {
    int upperRow = -1;
    int lowerRow = -1;
    std::vector<std::uint16_t> lanes;
  };

  void stretchInto(Stretched& made, const Bitmap& bitmap, const Pixel* in, const Stretch& stretch);

  /// The draw that the rows were stretched for.
  Transform drawnFor_;
  std::uint32_t weightFor_ = 0;
  std::array<Stretched, 2> rows_;
  Pair pair_;
  /// Where each pixel of a stretched row reads its row. It depends on the draw's columns alone,
  /// and is made anew when they differ, so another draw that shares them finds it ready.
  wide::ColumnPlan columns_;
  /// Room for a row of the bitmap, faded; nothing is kept in it from one row to the next.
  std::vector<Pixel> faded_;
};

}  // namespace platform
