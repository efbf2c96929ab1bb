#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend/drawing/band.h"
#include "platform/backend/drawing/bitmap.h"
#include "platform/backend/drawing/reaches.h"

namespace platform {

/// Neighbours in a row that are all opaque, and so are copied, or else are blended. `at` is where
/// its first pixel is kept.
struct Run {
  int y;
  int begin;
  int end;
  bool isOpaque;
  std::size_t at = 0;
};

/// The smallest rectangle of a bitmap's pixels that holds all that are not transparent.
struct Inked {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

/// A picture as the runs of its pixels that are not transparent, so that the empty parts of a
/// layer cost nothing to draw. A layer of clouds or trees is mostly empty, and keeps the pixels of
/// its runs alone; a fuller picture keeps its bitmap.
class PictureRuns {
 public:
  explicit PictureRuns(Bitmap bitmap);

  PixelSize size() const { return size_; }
  const Inked& inked() const { return inked_; }

  /// For each row of the bitmap, from its first pixel that is not transparent to its last, with an
  /// empty extent for the transparent frame above and below it.
  const std::vector<Extent>& extents() const { return extents_; }

  /// Opaque from edge to edge, as a level's sky is.
  bool isSolid() const { return isSolid_; }

  /// The widest opaque run of row `y`, and the widest of any row.
  const Extent& widestOpaqueIn(int y) const { return widestOpaque_[y]; }
  int widestOpaque() const { return widest_; }

  /// Lays the runs over the band's rows with the bitmap's corner on a whole pixel, at `left` and
  /// `top`, faded by `weight`.
  void drawAt(int left, int top, std::uint32_t weight, const Band& band) const;

  /// Every pixel with the transparent frame around them, laid out again from the runs the first
  /// time that it is asked for if they are all that was kept.
  const Bitmap& whole() const {
    if (!whole_) layOut();
    return *whole_;
  }

  /// What it keeps now.
  std::size_t bytes() const { return bytes_; }

 private:
  void layOut() const;

  PixelSize size_;
  std::vector<Run> runs_;
  Inked inked_;
  std::vector<Extent> extents_;
  std::vector<Extent> widestOpaque_;
  int widest_ = 0;
  bool isSolid_ = false;
  /// The runs' pixels one after the other, if they are all that is kept.
  std::vector<Pixel> runPixels_;
  bool keepsRuns_ = false;
  /// Laid out again when a filtered draw first reads it, since drawing never changes the picture.
  mutable std::optional<Bitmap> whole_;
  /// Counted as it grows: every frame asks it of each picture kept.
  mutable std::size_t bytes_ = 0;
};

}  // namespace platform
