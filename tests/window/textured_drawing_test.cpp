#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <SDL.h>

#include "app/config.h"
#include "platform/backend/drawing/canvas_painter.h"
#include "platform/backend/snapshot.h"
#include "platform/backend/window/screen.h"
#include "platform/core/owned.h"
#include "support/game_test.h"

namespace pelko {
namespace {

using platform::Snapshot;

/// How far apart two frames of the same size are.
struct Likeness {
  /// Over every channel of every pixel, out of 255.
  double meanDifference = 0;

  /// The largest difference between the average colours of two squares of kSquare pixels, in any
  /// channel. A picture that is missing, misplaced or mixed wrongly shows in whole squares, while
  /// two ways of sampling a scaled picture differ only in single pixels along its edges.
  int worstSquare = 0;

  static constexpr int kSquare = 8;
};

Likeness compare(const Snapshot& a, const Snapshot& b) {
  Likeness likeness;
  const auto channels = [](platform::Color color) { return std::array{color.r, color.g, color.b}; };
  long total = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (int c = 0; c < 3; ++c)
      total += std::abs(channels(a.pixels[i])[c] - channels(b.pixels[i])[c]);
  }
  likeness.meanDifference = static_cast<double>(total) / (3.0 * a.pixels.size());

  constexpr int kSide = Likeness::kSquare;
  for (int top = 0; top + kSide <= a.height; top += kSide) {
    for (int left = 0; left + kSide <= a.width; left += kSide) {
      std::array<int, 3> sums{};
      for (int y = top; y < top + kSide; ++y) {
        for (int x = left; x < left + kSide; ++x) {
          for (int c = 0; c < 3; ++c) sums[c] += channels(a.at(x, y))[c] - channels(b.at(x, y))[c];
        }
      }
      for (const int sum : sums) {
        likeness.worstSquare = std::max(likeness.worstSquare, std::abs(sum) / (kSide * kSide));
      }
    }
  }
  return likeness;
}

/// A graphics card draws every picture as a texture. SDL's software renderer takes that path too,
/// and is here on every machine.
class TexturedDrawing : public support::GameTest {
 protected:
  Snapshot withTextures(int width, int height) const {
    const platform::Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const auto screen = platform::makeTextureScreen(SDL_CreateSoftwareRenderer(surface.get()));
    {
      platform::CanvasPainter painter(screen->canvas(), resources().assets, resources().fonts,
                                      kImageSuffixes);
      screen->fitWindow();
      painter.drawFrame(*runtime().stage, runtime().stageBounds());
      screen->present();
    }
    Snapshot frame = {width, height, std::vector<platform::Color>(width * height)};
    for (int y = 0; y < height; ++y) {
      std::memcpy(&frame.pixels[y * width],
                  static_cast<const std::byte*>(surface->pixels) + y * surface->pitch,
                  width * sizeof(platform::Color));
    }
    return frame;
  }

  Snapshot withCompositor(int width, int height) const {
    platform::OffscreenDisplay display(resources().assets, resources().fonts, width, height,
                                       kImageSuffixes);
    display.draw(*runtime().stage, runtime().stageBounds());
    return display.snapshot();
  }

  static const Resources& resources() { return playtest::resources(); }
};

TEST_F(TexturedDrawing, ShowsWhatTheCompositorShows) {
  struct Case {
    const char* what;
    std::function<void()> reach;
  };
  const std::array cases = {
      Case{"the main menu, half faded in over a logo",
           [this] {
             runtime().scenes.changeScene("mainmenu", platform::SceneEffect::crossfade);
             run(200ms);
           }},
      Case{"the main menu", [this] { run(1s); }},
      Case{"level 8, with its turned logs and its glowing piece",
           [this] {
             enterLevel(8);
             run(2s);
           }},
  };
  for (const auto& [what, reach] : cases) {
    reach();
    // At twice the stage's size, and stretched by an uneven factor.
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1201, 701}}) {
      const Snapshot textured = withTextures(width, height);
      const Snapshot composed = withCompositor(width, height);
      const Likeness likeness = compare(textured, composed);
      EXPECT_LT(likeness.meanDifference, 3) << what << " at " << width << "x" << height;
      EXPECT_LT(likeness.worstSquare, 64) << what << " at " << width << "x" << height;
      if (HasFailure()) {
        textured.savePng("textured.png");
        composed.savePng("composed.png");
        return;
      }
    }
  }
}

}  // namespace
}  // namespace pelko
