#pragma once

#include <memory>

#include "platform/backend/drawing/canvas.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

/// A canvas that shows in a window. It must not outlive the window.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual Canvas& canvas() = 0;

  /// Gives the canvas the window's present size.
  virtual void fitWindow() = 0;

  /// Shows what has been drawn.
  virtual void present() = 0;
};

/// Null unless the machine has a real graphics card: an emulated one costs many times the time and
/// memory of the software screen. Naming a driver in SDL_RENDER_DRIVER overrules that.
std::unique_ptr<Screen> makeGpuScreen(SDL_Window& window);

/// Draws with textures, as on a graphics card, through any renderer, which it takes over. Null
/// without one. Tests hand it SDL's software renderer, since they have no graphics card.
std::unique_ptr<Screen> makeTextureScreen(SDL_Renderer* renderer);

std::unique_ptr<Screen> makeSoftwareScreen(SDL_Window& window);

}  // namespace platform
