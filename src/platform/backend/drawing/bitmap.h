#pragma once

#include <cstddef>
#include <vector>

#include "platform/backend/drawing/pixel.h"
#include "platform/core/geometry.h"

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr Rect bounds() const {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }

  friend constexpr auto operator<=>(PixelSize, PixelSize) = default;
};

/// Pixels in memory, transparent at first. A transparent frame one pixel wide lies around them, in
/// rows and columns -1, `height` and `width`: it is what gives a turned picture its smooth edge.
class Bitmap {
 public:
  explicit Bitmap(PixelSize size = {})
      : size_(size), pixels_(static_cast<std::size_t>(stride()) * (size.height + 2)) {}

  PixelSize size() const { return size_; }
  Rect bounds() const { return size_.bounds(); }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  bool isEmpty() const { return size_.width == 0 || size_.height == 0; }

  /// From one row to the next, in pixels and in bytes.
  int stride() const { return size_.width + 2; }
  int pitch() const { return stride() * static_cast<int>(sizeof(Pixel)); }
  std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }

  Pixel* row(int y) { return pixels_.data() + (y + 1) * stride() + 1; }
  const Pixel* row(int y) const { return pixels_.data() + (y + 1) * stride() + 1; }

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
};

}  // namespace platform
