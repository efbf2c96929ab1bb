#include "platform/backend/drawing/software_canvas.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

/// A frame in memory that starts out as rubbish, as a window's pixels may.
struct Frame : FrameTarget {
  explicit Frame(PixelSize size) : pixels(size) {
    for (int y = 0; y < size.height; ++y) std::fill_n(pixels.row(y), size.width, 0x5a17c3e9U);
  }

  PixelRows rowsFor(int top, int /*bottom*/) override {
    ++bands;
    return {pixels.row(top), pixels.stride()};
  }

  std::vector<Pixel> all() const {
    std::vector<Pixel> all;
    for (int y = 0; y < pixels.height(); ++y)
      all.insert(all.end(), pixels.row(y), pixels.row(y) + pixels.width());
    return all;
  }

  Bitmap pixels;
  int bands = 0;
};

Bitmap pattern(PixelSize size, bool isSolid) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const auto shade = static_cast<Pixel>((x * 37 + y * 91) % 256);
      const bool isClear = !isSolid && (x + y) % 5 == 0;
      const Pixel alpha = isSolid ? 255 : (x * 13 + y * 7) % 2 == 0 ? 255 : 128;
      bitmap.row(y)[x] =
          isClear ? 0 : alpha << 24 | (shade * alpha / 255) << 8 | (y * alpha / size.height);
    }
  }
  return bitmap;
}

Transform turnedBy(float degrees, Vec2 at, float scale) {
  const float angle = degrees * 3.14159265F / 180;
  return {{std::cos(angle) * scale, std::sin(angle) * scale},
          {-std::sin(angle) * scale, std::cos(angle) * scale},
          at};
}

/// Whatever the height of the bands, a frame is the same: a magnified picture carries its
/// stretched rows from one band to the next, and a background that hides a band spares its
/// clearing only there.
TEST(SoftwareCanvas, DrawsTheSameFrameInBandsOfAnyHeight) {
  constexpr PixelSize kSize = {64, 48};
  std::vector<std::vector<Pixel>> frames;
  for (const int rows : {1, 5, 17, kSize.height}) {
    Frame frame(kSize);
    SoftwareCanvas canvas(frame, kSize, rows);
    // The background leaves the bottom rows and a strip on the right bare, so they must be black.
    const auto background = canvas.prepare(pattern({60, 40}, true));
    const auto sprite = canvas.prepare(pattern({9, 7}, false));
    const auto orb = canvas.prepare(pattern({6, 6}, false));
    const std::vector<Drawing> drawings = {{background.get(), {.origin = {0, 0}}, 1},
                                           {sprite.get(), {.origin = {50, 30}}, 1},
                                           {sprite.get(), {.origin = {-3, 44}}, 0.5F},
                                           {orb.get(), turnedBy(0, {5.5F, 3.25F}, 6.5F), 0.75F},
                                           {orb.get(), {{-4, 0}, {0, -4}, {60, 45}}, 1},
                                           {sprite.get(), turnedBy(23, {20, -2}, 1.3F), 1},
                                           {sprite.get(), turnedBy(-131, {40, 47}, 2), 0.6F}};

    canvas.paint(drawings);
    EXPECT_EQ(frame.bands, (kSize.height + rows - 1) / rows);
    EXPECT_EQ(frame.pixels.row(10)[62], kOpaque) << "a bare pixel is black";
    frames.push_back(frame.all());
  }
  for (const auto& frame : frames) EXPECT_EQ(frame, frames.front());
}

/// Rows that opaque pictures side by side hide whole, as a level's ground does, show them alone,
/// and a row with a gap between them still shows what lies under it there, though together they are
/// wider than the canvas.
TEST(SoftwareCanvas, ShowsWhatLiesUnderAGapInPicturesThatHideRows) {
  constexpr PixelSize kSize = {40, 12};
  constexpr int kGapRow = 2;
  constexpr int kGapColumn = 5;
  for (const int rows : {1, 5, kSize.height}) {
    Frame whole(kSize);
    Frame under(kSize);
    SoftwareCanvas canvas(whole, kSize, rows);
    SoftwareCanvas underCanvas(under, kSize, rows);
    const Bitmap left = pattern({25, 6}, true);
    Bitmap right = pattern({20, 6}, true);
    right.row(kGapRow)[kGapColumn] = 0;
    const auto prepareAll = [&](SoftwareCanvas& on) {
      std::vector<std::unique_ptr<Texture>> textures;
      textures.push_back(on.prepare(pattern({40, 12}, true)));
      textures.push_back(on.prepare(pattern({6, 6}, false)));
      textures.push_back(on.prepare(pattern({20, 6}, true)));
      textures.push_back(on.prepare(Bitmap(left)));
      textures.push_back(on.prepare(Bitmap(right)));
      return textures;
    };
    const auto textures = prepareAll(canvas);
    const auto underTextures = prepareAll(underCanvas);
    const auto drawingsOf = [](const std::vector<std::unique_ptr<Texture>>& of) {
      return std::vector<Drawing>{{of[0].get(), {.origin = {0, 0}}, 1},
                                  {of[1].get(), turnedBy(0, {2.5F, 1.25F}, 6.5F), 0.75F},
                                  {of[2].get(), {.origin = {0, 6}}, 1},
                                  {of[3].get(), {.origin = {0, 6}}, 1},
                                  {of[4].get(), {.origin = {20, 6}}, 1}};
    };
    const std::vector<Drawing> drawings = drawingsOf(textures);
    canvas.paint(drawings);
    const std::vector<Drawing> underDrawings = drawingsOf(underTextures);
    underCanvas.paint(std::span(underDrawings).first(2));

    for (int y = 6; y < kSize.height; ++y) {
      for (int x = 0; x < kSize.width; ++x) {
        const bool isGap = y == 6 + kGapRow && x == 20 + kGapColumn;
        const Pixel expected = isGap    ? under.pixels.row(y)[x]
                               : x < 20 ? left.row(y - 6)[x]
                                        : right.row(y - 6)[x - 20];
        ASSERT_EQ(whole.pixels.row(y)[x], expected) << x << ", " << y << " in bands of " << rows;
      }
    }
    EXPECT_NE(under.pixels.row(6 + kGapRow)[20 + kGapColumn],
              pattern({40, 12}, true).row(6 + kGapRow)[20 + kGapColumn])
        << "the magnified picture shows in the gap";
  }
}

}  // namespace
}  // namespace platform
