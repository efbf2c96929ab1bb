#pragma once

#include "platform/backend/drawing/bitmap.h"
#include "platform/core/geometry.h"

namespace platform {

/// Stretches an area of the bitmap to a size, sharply and without aliasing. Nothing from outside
/// the area bleeds in. An area whose sides are swapped comes out mirrored.
Bitmap resample(const Bitmap& source, const Rect& area, PixelSize size);

}  // namespace platform
