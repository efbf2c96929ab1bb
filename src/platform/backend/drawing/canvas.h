#pragma once

#include <memory>
#include <span>

#include "platform/backend/drawing/bitmap.h"
#include "platform/core/geometry.h"

namespace platform {

/// A bitmap that a canvas has made ready for drawing. It must not outlive that canvas.
class Texture {
 public:
  virtual ~Texture() = default;

  virtual std::size_t bytes() const = 0;
};

/// A texture laid on the canvas in a frame. `toCanvas` takes the bitmap's pixels to the canvas's. A
/// move by whole pixels copies them exactly; anything else is filtered.
struct Drawing {
  const Texture* texture = nullptr;
  Transform toCanvas;
  float alpha = 1;
};

/// Something that bitmaps are laid on. It is all that differs between drawing with the processor
/// and with a graphics card.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual PixelSize size() const = 0;

  /// Makes every pixel black, and lays the drawings over it in their order. Each texture is one
  /// that this canvas prepared.
  virtual void paint(std::span<const Drawing> drawings) = 0;

  virtual std::unique_ptr<Texture> prepare(Bitmap bitmap) = 0;
};

}  // namespace platform
