#include "platform/backend/drawing/software_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// Neighbours in a row that are all opaque, and so are copied, or else are blended.
struct Run {
  int y;
  int begin;
  int end;
  bool isOpaque;
};

/// Transparent pixels are in no run, so the empty parts of a layer cost nothing to draw.
std::vector<Run> findRuns(const Bitmap& bitmap) {
  const auto kindOf = [](Pixel pixel) { return (pixel != 0) + (pixel >= kOpaque); };
  std::vector<Run> runs;
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* row = bitmap.row(y);
    for (int begin = 0, end = 0; begin < bitmap.width(); begin = end) {
      const int kind = kindOf(row[begin]);
      while (end < bitmap.width() && kindOf(row[end]) == kind) ++end;
      if (row[begin] != 0) runs.push_back({y, begin, end, row[begin] >= kOpaque});
    }
  }
  return runs;
}

/// The columns in which `start + step * x` lies between 0 and `limit`.
void narrow(float start, float step, float limit, float& begin, float& end) {
  if (std::abs(step) < 1e-6F) {
    if (start < 0 || start >= limit) end = begin;
    return;
  }
  const float atZero = -start / step;
  const float atLimit = (limit - start) / step;
  begin = std::max(begin, std::min(atZero, atLimit));
  end = std::min(end, std::max(atZero, atLimit));
}

class SoftwareTexture : public Texture {
 public:
  SoftwareTexture(Bitmap& target, Bitmap bitmap)
      : target_(target), bitmap_(std::move(bitmap)), runs_(findRuns(bitmap_)) {}

  void draw(const Transform& toCanvas, float alpha) const override {
    const auto [x, y] = toCanvas.origin;
    if (toCanvas.xAxis == Vec2{1, 0} && toCanvas.yAxis == Vec2{0, 1} && x == std::floor(x) &&
        y == std::floor(y)) {
      drawAt(static_cast<int>(x), static_cast<int>(y), toWeight(alpha));
    } else {
      drawFiltered(toCanvas, toWeight(alpha));
    }
  }

  std::size_t bytes() const override { return bitmap_.bytes() + runs_.size() * sizeof(Run); }

 private:
  void drawAt(int left, int top, std::uint32_t weight) const {
    for (const Run& run : runs_) {
      const int begin = std::max(run.begin, -left);
      const int count = std::min(run.end, target_.width() - left) - begin;
      if (count <= 0 || top + run.y < 0 || top + run.y >= target_.height()) continue;

      const Pixel* in = bitmap_.row(run.y) + begin;
      Pixel* out = target_.row(top + run.y) + (left + begin);
      if (weight < kFullWeight) {
        for (int i = 0; i < count; ++i) out[i] = over(scaled(in[i], weight), out[i]);
      } else if (run.isOpaque) {
        std::copy_n(in, count, out);
      } else {
        for (int i = 0; i < count; ++i) out[i] = over(in[i], out[i]);
      }
    }
  }

  void drawFiltered(const Transform& toCanvas, std::uint32_t weight) const {
    const auto toBitmap = toCanvas.inverse();
    if (!toBitmap) return;
    const Rect covered =
        toCanvas.apply(Rect{-1, -1, bitmap_.width() + 1.0F, bitmap_.height() + 1.0F});
    const int top = std::clamp<float>(covered.top, 0, target_.height());
    const int bottom = std::clamp<float>(covered.bottom + 1, 0, target_.height());

    for (int y = top; y < bottom; ++y) {
      // Counted from the centre of the first pixel of the bitmap's frame.
      const Vec2 start = toBitmap->apply(Vec2{0.5F, y + 0.5F}) + Vec2{0.5F, 0.5F};
      const Vec2 step = toBitmap->xAxis;
      float begin = 0;
      float end = target_.width();
      narrow(start.x, step.x, bitmap_.width() + 1, begin, end);
      narrow(start.y, step.y, bitmap_.height() + 1, begin, end);
      if (begin >= end) continue;
      const int first = std::ceil(begin);
      filterRow(start + step * first, step, weight, target_.row(y) + first, std::ceil(end) - first);
    }
  }

  void filterRow(Vec2 start, Vec2 step, std::uint32_t weight, Pixel* out, int count) const {
    // Positions have 16 bits of fraction. One that rounding takes below zero wraps and is skipped.
    const auto fixed = [](float value) {
      return static_cast<std::uint32_t>(static_cast<std::int64_t>(value * 65536));
    };
    const std::uint32_t uStep = fixed(step.x);
    const std::uint32_t vStep = fixed(step.y);
    const std::uint32_t uEnd = fixed(bitmap_.width() + 1);
    const std::uint32_t vEnd = fixed(bitmap_.height() + 1);
    const Pixel* corner = bitmap_.row(-1) - 1;
    const std::size_t stride = bitmap_.stride();

    std::uint32_t u = fixed(start.x);
    std::uint32_t v = fixed(start.y);
    for (const Pixel* end = out + count; out != end; ++out, u += uStep, v += vStep) {
      if (u >= uEnd || v >= vEnd) continue;
      const Pixel* above = corner + (v >> 16) * stride + (u >> 16);
      const Pixel* below = above + stride;
      if ((above[0] | above[1] | below[0] | below[1]) == 0) continue;

      const std::uint32_t across = u >> 8 & 0xff;
      Pixel pixel = mixed(mixed(above[0], above[1], across), mixed(below[0], below[1], across),
                          v >> 8 & 0xff);
      if (weight < kFullWeight) pixel = scaled(pixel, weight);
      *out = pixel >= kOpaque ? pixel : over(pixel, *out);
    }
  }

  Bitmap& target_;
  Bitmap bitmap_;
  std::vector<Run> runs_;
};

}  // namespace

void SoftwareCanvas::resize(PixelSize size) {
  if (size != pixels_.size()) pixels_ = Bitmap(size);
}

void SoftwareCanvas::clear() {
  for (int y = 0; y < pixels_.height(); ++y) std::fill_n(pixels_.row(y), pixels_.width(), kOpaque);
}

std::unique_ptr<Texture> SoftwareCanvas::prepare(Bitmap bitmap) {
  return std::make_unique<SoftwareTexture>(pixels_, std::move(bitmap));
}

}  // namespace platform
