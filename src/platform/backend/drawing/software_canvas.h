#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend/drawing/canvas.h"

namespace platform {

/// Rows of pixels in memory: the first pixel of the first row, and how many pixels lie from the
/// start of one row to the start of the next.
struct PixelRows {
  Pixel* first = nullptr;
  std::ptrdiff_t stride = 0;
};

/// Where a software canvas's frames go, a band of rows at a time. What is drawn in the frame stays
/// there until it is drawn over, unless the canvas is told to forget it.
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
/// out to memory once however many layers cover it. A band that would be drawn from the same
/// pictures, laid the same way, as in the frame before is left as it is: a menu's background
/// beneath its wobbling title, or a level's ground while only the clouds drift.
class SoftwareCanvas : public Canvas {
 public:
  /// The target must outlive the canvas. Without `rowsPerBand`, a band has `bandRows` rows.
  explicit SoftwareCanvas(FrameTarget& target, PixelSize size = {}, int rowsPerBand = 0);

  /// Another size makes the frame anew.
  void resize(PixelSize size);

  /// The target no longer holds what was drawn: the next frame is drawn whole.
  void forget();

  /// As many rows as make a band at this width.
  static int bandRows(int width);

  PixelSize size() const override { return size_; }
  void paint(std::span<const Drawing> drawings) override;
  std::unique_ptr<Texture> prepare(Bitmap bitmap) override;

 private:
  /// A drawing as it touched a band. Textures are told apart by when they were made, as a new one
  /// may be made where one that is gone was kept.
  struct Laying {
    std::uint64_t texture;
    Transform toCanvas;
    float alpha;

    friend bool operator==(const Laying&, const Laying&) = default;
  };

  /// What a band of the frame was drawn from, if it is known.
  struct DrawnBand {
    bool isKnown = false;
    std::vector<Laying> from;
  };

  FrameTarget& target_;
  PixelSize size_;
  int rowsPerBand_;
  std::uint64_t texturesMade_ = 0;
  std::vector<DrawnBand> drawn_;
};

}  // namespace platform
