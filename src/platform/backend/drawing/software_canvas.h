#pragma once

#include <cstddef>
#include <memory>

#include "platform/backend/drawing/canvas.h"

namespace platform {

/// Rows of pixels in memory: the first pixel of the first row, and how many pixels lie from the
/// start of one row to the start of the next.
struct PixelRows {
  Pixel* first = nullptr;
  std::ptrdiff_t stride = 0;
};

/// Where a software canvas's frames go, a band of rows at a time.
class FrameTarget {
 public:
  virtual ~FrameTarget() = default;

  /// Where rows `top` to `bottom` of the frame are to be drawn, opaque.
  virtual PixelRows rowsFor(int top, int bottom) = 0;

  /// Those rows are drawn.
  virtual void drawn(int /*top*/, int /*bottom*/) {}
};

/// Draws with the processor. A frame is made a band of rows at a time, a band small enough to stay
/// in the processor's cache while every layer of the frame is laid over it, so that each pixel goes
/// out to memory once however many layers cover it.
class SoftwareCanvas : public Canvas {
 public:
  /// The target must outlive the canvas. Without `rowsPerBand`, a band has `bandRows` rows.
  explicit SoftwareCanvas(FrameTarget& target, PixelSize size = {}, int rowsPerBand = 0);

  void resize(PixelSize size) { size_ = size; }

  /// As many rows as make a band at this width.
  static int bandRows(int width);

  PixelSize size() const override { return size_; }
  void paint(std::span<const Drawing> drawings) override;
  std::unique_ptr<Texture> prepare(Bitmap bitmap) override;

 private:
  FrameTarget& target_;
  PixelSize size_;
  int rowsPerBand_;
};

}  // namespace platform
