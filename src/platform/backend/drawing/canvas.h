#pragma once

#include <memory>

#include "platform/backend/drawing/bitmap.h"
#include "platform/core/geometry.h"

namespace platform {

/// A bitmap that a canvas has made ready for drawing. It must not outlive that canvas.
class Texture {
 public:
  virtual ~Texture() = default;

  /// `toCanvas` takes the bitmap's pixels to the canvas's. A move by whole pixels copies them
  /// exactly; anything else is filtered.
  virtual void draw(const Transform& toCanvas, float alpha) const = 0;

  virtual std::size_t bytes() const = 0;
};

/// Something that bitmaps are laid on. It is all that differs between drawing with the processor
/// and with a graphics card.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual PixelSize size() const = 0;

  /// Makes every pixel black.
  virtual void clear() = 0;

  virtual std::unique_ptr<Texture> prepare(Bitmap bitmap) = 0;
};

}  // namespace platform
