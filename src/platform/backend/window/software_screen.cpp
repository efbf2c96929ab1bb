#include <string_view>

#include <SDL.h>

#include "platform/backend/drawing/software_canvas.h"
#include "platform/backend/window/screen.h"

namespace platform {
namespace {

class SoftwareScreen : public Screen {
 public:
  explicit SoftwareScreen(SDL_Window& window) : window_(window) {}

  Canvas& canvas() override { return canvas_; }

  void fitWindow() override {
    surface_ = SDL_GetWindowSurface(&window_);
    if (surface_) canvas_.resize({surface_->w, surface_->h});
  }

  void present() override {
    if (!surface_) return;
    const Bitmap& pixels = canvas_.pixels();
    SDL_ConvertPixels(pixels.width(), pixels.height(), SDL_PIXELFORMAT_XRGB8888, pixels.row(0),
                      pixels.pitch(), surface_->format->format, surface_->pixels, surface_->pitch);
    SDL_UpdateWindowSurface(&window_);
  }

 private:
  SDL_Window& window_;
  SDL_Surface* surface_ = nullptr;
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
