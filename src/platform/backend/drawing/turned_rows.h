#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend/drawing/band.h"
#include "platform/backend/drawing/bitmap.h"
#include "platform/backend/drawing/reaches.h"
#include "platform/core/geometry.h"

namespace platform {

/// Draws rows `top` to `bottom` of the band from a bitmap that is turned, or sheared: each pixel of
/// the canvas mixes the four pixels of the bitmap around where it falls, faded by `weight`, and is
/// laid over the canvas. `extents` are those of the bitmap's rows, with its transparent frame, and
/// `reaches` are made from them once a row of the canvas first crosses the bitmap.
void drawTurned(const Bitmap& bitmap, const std::vector<Extent>& extents,
                std::optional<Reaches>& reaches, const Transform& toBitmap, std::uint32_t weight,
                const Band& band, int top, int bottom);

}  // namespace platform
