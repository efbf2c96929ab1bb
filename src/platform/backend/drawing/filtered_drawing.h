#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend/drawing/band.h"
#include "platform/backend/drawing/picture_runs.h"
#include "platform/backend/drawing/reaches.h"
#include "platform/backend/drawing/stretched_rows.h"
#include "platform/core/geometry.h"

namespace platform {

/// Draws a picture that is not laid by whole pixels, magnified, shrunk or turned: each pixel of the
/// canvas mixes the pixels of the bitmap around where it falls. A picture keeps one, and all that
/// it works out for a band is in it, for the next band of the same draw.
class FilteredDrawing {
 public:
  /// Lays the picture over the band, within the rows that it covers.
  void draw(const PictureRuns& picture, const Transform& toCanvas, Rows covered,
            std::uint32_t weight, const Band& band);

  std::size_t bytes() const { return reaches_ ? reaches_->bytes() : 0; }

 private:
  /// Upright, every row of the canvas reads the same columns of the bitmap, and only which of its
  /// rows it reads differs.
  void drawUpright(const Bitmap& bitmap, const std::vector<Extent>& extents,
                   const Transform& toBitmap, std::uint32_t weight, const Band& band, int top,
                   int bottom);

  /// A row of the canvas that reads the bitmap from `v` down, and where it is drawn.
  struct Row {
    std::uint32_t v;
    Pixel* out;
  };

  /// Mixes the two rows of the bitmap that the row of the canvas reads, and lays them over it;
  /// `next` is the row below, drawn in the same pass, if it mixes the same two.
  void mixRows(const Bitmap& bitmap, const std::vector<Extent>& extents, const Stretch& stretch,
               const Row& row, const std::optional<Row>& next);

  /// Made once a row of the canvas first crosses the picture turned, and kept with it.
  std::optional<Reaches> reaches_;
  StretchedRows stretched_;
};

}  // namespace platform
