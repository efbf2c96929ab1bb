#include <cstddef>
#include <cstdint>
#include <string_view>

#include <SDL.h>

#include "platform/backend/drawing/software_canvas.h"
#include "platform/backend/window/screen.h"

namespace platform {
namespace {

class SoftwareScreen : public Screen, private FrameTarget {
 public:
  explicit SoftwareScreen(SDL_Window& window) : window_(window), canvas_(*this) {}

  Canvas& canvas() override { return canvas_; }

  void fitWindow() override {
    surface_ = SDL_GetWindowSurface(&window_);
    const PixelSize size = surface_ ? PixelSize{surface_->w, surface_->h} : PixelSize{};
    canvas_.resize(size);
    // The window's pixels keep the last frame, and bands that have not changed are not drawn
    // again; but a surface that the window made anew, as it does when resized, holds none of it.
    // Ours are marked.
    if (surface_ && surface_->userdata != this) {
      surface_->userdata = this;
      canvas_.forget();
    }
    // Where the window keeps its pixels as the canvas does, the frame is drawn straight into them.
    const Uint32 format = surface_ ? surface_->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    isDrawnInPlace_ = (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) &&
                      surface_->pitch % static_cast<int>(sizeof(Pixel)) == 0;
    const PixelSize band = {size.width, SoftwareCanvas::bandRows(size.width)};
    if (!isDrawnInPlace_ && band_.size() != band) band_ = Bitmap(band);
  }

  void present() override {
    if (surface_) SDL_UpdateWindowSurface(&window_);
  }

 private:
  std::uint8_t* surfaceRow(int y) const {
    return static_cast<std::uint8_t*>(surface_->pixels) +
           static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  }

  PixelRows rowsFor(int top, int /*bottom*/) override {
    if (isDrawnInPlace_) {
      return {reinterpret_cast<Pixel*>(surfaceRow(top)),
              surface_->pitch / static_cast<int>(sizeof(Pixel))};
    }
    return {band_.row(0), band_.stride()};
  }

  void drawn(int top, int bottom) override {
    if (isDrawnInPlace_) return;
    SDL_ConvertPixels(band_.width(), bottom - top, SDL_PIXELFORMAT_XRGB8888, band_.row(0),
                      band_.pitch(), surface_->format->format, surfaceRow(top), surface_->pitch);
  }

  SDL_Window& window_;
  SDL_Surface* surface_ = nullptr;
  bool isDrawnInPlace_ = false;
  /// Each band of the frame, for a window that keeps its pixels otherwise.
  Bitmap band_;
  SoftwareCanvas canvas_;
};

}  // namespace

std::unique_ptr<Screen> makeSoftwareScreen(SDL_Window& window) {
  // Left alone, SDL would show the pixels through emulated OpenGL. Only X11 has another way.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return std::make_unique<SoftwareScreen>(window);
}

}  // namespace platform
