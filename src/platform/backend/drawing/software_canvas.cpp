#include "platform/backend/drawing/software_canvas.h"

#include <algorithm>
#include <utility>

#include "platform/backend/drawing/band.h"
#include "platform/backend/drawing/frame_plan.h"
#include "platform/backend/drawing/software_texture.h"

namespace platform {

SoftwareCanvas::SoftwareCanvas(FrameTarget& target, PixelSize size, int rowsPerBand)
    : target_(target), size_(size), rowsPerBand_(rowsPerBand) {}

void SoftwareCanvas::resize(PixelSize size) {
  if (size == size_) return;
  size_ = size;
  forget();
}

void SoftwareCanvas::forget() {
  drawn_.clear();
}

int SoftwareCanvas::bandRows(int width) {
  // A quarter of a megabyte stays in the cache of a core, beside what is read into it.
  constexpr std::size_t kBandBytes = 256 * 1024;
  return std::max(static_cast<int>(kBandBytes / sizeof(Pixel) / std::max(width, 1)), 1);
}

void SoftwareCanvas::paint(std::span<const Drawing> drawings) {
  // Every texture of the drawings was made by `prepare`.
  FramePlan plan(drawings);
  std::vector<Laying> laying;
  const int rows = rowsPerBand_ > 0 ? rowsPerBand_ : bandRows(size_.width);
  drawn_.resize((size_.height + rows - 1) / rows);
  for (int top = 0; top < size_.height; top += rows) {
    Band band = {{}, size_.width, top, std::min(top + rows, size_.height)};
    plan.plan(band);
    // A band's pixels are made from the drawings that show in it alone, in their order. If they
    // are laid as they were in the frame before, the band is left as it is.
    laying.clear();
    plan.forEachShown([&](std::size_t i, const SoftwareTexture& texture) {
      laying.push_back({texture.made(), drawings[i].toCanvas, drawings[i].alpha});
    });
    DrawnBand& drawn = drawn_[top / rows];
    if (drawn.isKnown && drawn.from == laying) continue;
    drawn.isKnown = true;
    std::swap(drawn.from, laying);

    band.pixels = target_.rowsFor(band.top, band.bottom);
    // What the drawings leave bare is black, unless a backdrop covers the band whole.
    if (plan.backdrop() == 0) {
      for (int y = band.top; y < band.bottom; ++y) std::fill_n(band.row(y), size_.width, kOpaque);
    }
    // Each drawing only in the rows in which it shows, each run of them drawn as a band of its own.
    plan.forEachShown([&](std::size_t i, const SoftwareTexture& texture) {
      const Drawing& drawing = drawings[i];
      plan.forEachPartShowing(i, band, [&](int from, int to) {
        texture.draw(drawing.toCanvas, drawing.alpha, band.part(from, to));
      });
    });
    target_.drawn(band.top, band.bottom);
  }
}

std::unique_ptr<Texture> SoftwareCanvas::prepare(Bitmap bitmap) {
  return std::make_unique<SoftwareTexture>(std::move(bitmap), ++texturesMade_);
}

}  // namespace platform
