#pragma once

#include "platform/backend/drawing/bitmap.h"

namespace platform {

/// A rectangle with rounded corners, which also makes a circle and a line with round ends. Lengths
/// are in points and reach to the outer edge of the stroke.
struct Figure {
  float width = 0;
  float height = 0;
  float cornerRadius = 0;
  float strokeWidth = 0;
  Pixel fill = 0;
  Pixel stroke = 0;

  friend auto operator<=>(const Figure&, const Figure&) = default;
};

/// Draws the figure with smooth edges, stretched to fill the size.
Bitmap rasterise(const Figure& figure, PixelSize size);

}  // namespace platform
