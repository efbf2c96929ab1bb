#pragma once

#include <memory>

#include "platform/backend/drawing/canvas.h"

namespace platform {

/// Draws with the processor, into a bitmap.
class SoftwareCanvas : public Canvas {
 public:
  explicit SoftwareCanvas(PixelSize size = {}) : pixels_(size) {}

  const Bitmap& pixels() const { return pixels_; }
  void resize(PixelSize size);

  PixelSize size() const override { return pixels_.size(); }
  void clear() override;
  std::unique_ptr<Texture> prepare(Bitmap bitmap) override;

 private:
  Bitmap pixels_;
};

}  // namespace platform
