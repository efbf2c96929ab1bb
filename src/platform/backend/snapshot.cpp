/*
 * Renders a node tree into memory and copies the result out as colours that can be saved as a PNG.
 * The painter draws on a canvas, which gets its rows from one bitmap that every frame shares. A
 * snapshot is a copy of that bitmap, so it is taken after drawing.
 */
#include "platform/backend/snapshot.h"

#include <SDL_image.h>

#include "platform/backend/drawing/canvas_painter.h"
#include "platform/backend/drawing/software_canvas.h"
#include "platform/core/log.h"
#include "platform/core/owned.h"

namespace platform {

bool Snapshot::savePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying or freeing them. Rows are packed at four bytes
  // a pixel: a width of 100 gives a pitch of 400.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  const bool isSaved = surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
  if (!isSaved) log("Cannot write {}: {}", file.string(), SDL_GetError());
  return isSaved;
}

struct OffscreenDisplay::Parts {
  Parts(const AssetFolder& assets, const Fonts& fonts, PixelSize size, ImageSuffixes suffixes)
      : frame(size), canvas(frame, size), painter(canvas, assets, fonts, suffixes) {}

  /// Drawn straight into the bitmap.
  struct Frame : FrameTarget {
    explicit Frame(PixelSize size) : pixels(size) {}

    // The whole bitmap exists at once, so `top` alone finds the rows.
    PixelRows rowsFor(int top, int /*bottom*/) override {
      return {pixels.row(top), pixels.stride()};
    }

    Bitmap pixels;
  };

  // Declaration order matters: the canvas is built on the frame, and the painter on the canvas.
  Frame frame;
  SoftwareCanvas canvas;
  CanvasPainter painter;
};

OffscreenDisplay::OffscreenDisplay(const AssetFolder& assets, const Fonts& fonts, int pixelWidth,
                                   int pixelHeight, ImageSuffixes suffixes)
    : parts_(std::make_unique<Parts>(assets, fonts, PixelSize{pixelWidth, pixelHeight}, suffixes)) {
}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::draw(const Node& root, Rect view) {
  parts_->painter.drawFrame(root, view);
}

Snapshot OffscreenDisplay::snapshot() const {
  const Bitmap& bitmap = parts_->frame.pixels;
  Snapshot snapshot = {bitmap.width(), bitmap.height()};
  snapshot.pixels.reserve(bitmap.bytes() / sizeof(Pixel));
  // Going by rows leaves out any padding within the stride, as `savePng` expects.
  for (int y = 0; y < bitmap.height(); ++y) {
    for (const Pixel pixel : std::span(bitmap.row(y), bitmap.width())) {
      snapshot.pixels.push_back(toColor(pixel));
    }
  }
  return snapshot;
}

std::size_t OffscreenDisplay::textureMemoryUsed() const {
  return parts_->painter.textureMemoryUsed();
}

}  // namespace platform
