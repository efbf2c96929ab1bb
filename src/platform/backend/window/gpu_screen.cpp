/*
 * Draws pictures as textured quads through an SDL renderer. The factories choose or accept a
 * renderer and give it to a screen, which is also its own canvas. That canvas uploads bitmaps as
 * textures in prepare, then clears and draws them in the given order in paint, and present shows
 * the result. Whether a renderer can blend premultiplied colour is found out per texture, and
 * decides both the pixels uploaded and the tint used in drawing.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/backend/window/screen.h"
#include "platform/core/owned.h"

namespace platform {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// The bitmap and its frame, with the colour divided by the alpha again.
std::vector<Pixel> straightened(const Bitmap& bitmap) {
  std::vector<Pixel> pixels;
  pixels.reserve(bitmap.bytes() / sizeof(Pixel));
  // Starts one row above and one pixel left of the picture to take in the frame. Whole strides are
  // copied, so the bitmap's pitch fits the result too.
  for (int y = -1; y <= bitmap.height(); ++y) {
    for (const Pixel pixel : std::span(bitmap.row(y) - 1, bitmap.stride())) {
      const std::uint32_t alpha = alphaOf(pixel);
      const auto channel = [&](int shift) {
        // Half the alpha is added to round to the nearest value: 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128. The limit of 255 keeps a channel brighter than its alpha from spilling
        // into the next one.
        const std::uint32_t value = (pixel >> shift & 0xff) * 255 + alpha / 2;
        return std::min<std::uint32_t>(value / alpha, 255) << shift;
      };
      pixels.push_back(alpha == 0 ? 0 : (pixel & kOpaque) | channel(16) | channel(8) | channel(0));
    }
  }
  return pixels;
}

/// Holds the bitmap with its transparent frame.
class GpuTexture : public Texture {
 public:
  GpuTexture(SDL_Renderer& renderer, const Bitmap& bitmap)
      : renderer_(renderer),
        size_(bitmap.size()),
        bytes_(bitmap.bytes()),
        texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   size_.width + 2, size_.height + 2)) {
    if (!texture_) return;
    // Linear scaling blends the picture's edge with the transparent frame, which softens the edge
    // when the picture is turned or scaled.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    const SDL_BlendMode premultipliedOver = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    isStraight_ = SDL_SetTextureBlendMode(texture_.get(), premultipliedOver) != 0;
    if (isStraight_) {
      // A renderer that cannot mix premultiplied colour, such as SDL's own software one, would lay
      // every picture's transparent pixels over what lies behind. It gets the plain colour instead.
      SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
      SDL_UpdateTexture(texture_.get(), nullptr, straightened(bitmap).data(), bitmap.pitch());
    } else {
      SDL_UpdateTexture(texture_.get(), nullptr, bitmap.row(-1) - 1, bitmap.pitch());
    }
  }

  void draw(const Transform& toCanvas, float alpha) const {
    if (!texture_) return;
    const auto level = static_cast<Uint8>(std::lround(alpha * 255));
    // Premultiplied colour must fade together with its alpha, so the level scales all four
    // channels; plain colour fades by alpha alone. An alpha of 0.5 gives level 128.
    const SDL_Color tint =
        isStraight_ ? SDL_Color{255, 255, 255, level} : SDL_Color{level, level, level, level};
    const auto corner = [&](float u, float v) {
      // The quad covers the frame as well: a picture 10 wide spans -1 to 11, which matches its
      // texture of 12, so the picture itself still lies at 0 to 10.
      const Vec2 at = toCanvas.apply(Vec2{u * (size_.width + 2) - 1, v * (size_.height + 2) - 1});
      return SDL_Vertex{{at.x, at.y}, tint, {u, v}};
    };
    const std::array corners = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, texture_.get(), corners.data(), corners.size(),
                       kTriangles.data(), kTriangles.size());
  }

  std::size_t bytes() const override { return bytes_; }

 private:
  // The screen owns the renderer, so a texture must not be drawn after its screen is gone.
  SDL_Renderer& renderer_;
  PixelSize size_;
  std::size_t bytes_;
  Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  bool isStraight_ = false;
};

class GpuScreen : public Screen, private Canvas {
 public:
  explicit GpuScreen(Renderer renderer) : renderer_(std::move(renderer)) {}

  Canvas& canvas() override { return *this; }
  void present() override { SDL_RenderPresent(renderer_.get()); }

  void fitWindow() override {
    // This is the size in pixels, which on a high-density display can exceed the window's own
    // size.
    SDL_GetRendererOutputSize(renderer_.get(), &size_.width, &size_.height);
  }

 private:
  PixelSize size() const override { return size_; }

  void paint(std::span<const Drawing> drawings) override {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const Drawing& drawing : drawings) {
      // The cast is unchecked, so a drawing must carry a texture that this class's prepare made.
      static_cast<const GpuTexture*>(drawing.texture)->draw(drawing.toCanvas, drawing.alpha);
    }
  }

  std::unique_ptr<Texture> prepare(Bitmap bitmap) override {
    // The upload copies the pixels, so the bitmap may go when this returns.
    return std::make_unique<GpuTexture>(*renderer_, bitmap);
  }

  Renderer renderer_;
  PixelSize size_;
};

/// Asked first, because merely loading an emulated OpenGL takes most of the time and memory.
bool hasGraphicsDevice() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* device) {
                               std::error_code error;
                               return std::filesystem::exists(device, error);
                             });
}

// Asks the current OpenGL context, so it must be called after the renderer has been created. Where
// no such function is found, as without OpenGL, the answer is false.
bool isOpenGlEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto glGetString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
  return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                                     [name](const char* emulator) {
                                       return SDL_strstr(name, emulator) != nullptr;
                                     });
}

}  // namespace

std::unique_ptr<Screen> makeGpuScreen(SDL_Window& window) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A named driver skips both this search for a device and the later test for emulation; only
  // "software" is turned down by name.
  if (named ? std::string_view(named) == "software" : !hasGraphicsDevice()) return nullptr;

  Renderer renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // On this return the renderer is destroyed, which leaves the window free for another kind of
  // screen.
  if (!renderer || (!named && isOpenGlEmulated())) return nullptr;
  return makeTextureScreen(renderer.release());
}

std::unique_ptr<Screen> makeTextureScreen(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  return std::make_unique<GpuScreen>(Renderer(renderer));
}

}  // namespace platform
