#pragma once

#include "platform/backend/drawing/software_canvas.h"

namespace platform {

/// Rows `top` to `bottom` of the canvas, `width` pixels each, laid out as `pixels` are. A frame is
/// drawn a band at a time.
struct Band {
  PixelRows pixels;
  int width = 0;
  int top = 0;
  int bottom = 0;

  Pixel* row(int y) const { return pixels.first + (y - top) * pixels.stride; }

  /// Rows `from` to `to` of the band, as a band of their own.
  Band part(int from, int to) const { return {{row(from), pixels.stride}, width, from, to}; }
};

/// The rows of the canvas that a drawing may touch.
struct Rows {
  int top = 0;
  int bottom = 0;

  bool meet(const Band& band) const { return top < band.bottom && bottom > band.top; }
};

}  // namespace platform
