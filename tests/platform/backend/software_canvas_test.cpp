#include "platform/backend/drawing/software_canvas.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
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
    tops.push_back(top);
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
  /// The first row of each band asked for.
  std::vector<int> tops;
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

/// A picture drawn several times in a frame, at other places, sizes and strengths, looks in each as
/// a copy of it with a texture of its own would: what one draw works out for a band serves no
/// other.
TEST(SoftwareCanvas, DrawsAPictureLaidSeveralTimesAsItsCopiesWouldBeDrawn) {
  constexpr PixelSize kSize = {64, 40};
  const Bitmap orb = pattern({6, 6}, false);
  const std::vector<std::pair<Transform, float>> lays = {
      {turnedBy(0, {1.5F, 2.25F}, 5), 1},   {turnedBy(0, {1.5F, 2.25F}, 5), 0.5F},
      {turnedBy(0, {30.25F, 2.25F}, 5), 1}, {turnedBy(0, {30.25F, 4.75F}, 3.5F), 0.75F},
      {{{-4, 0}, {0, 4}, {60, 12}}, 1},     {turnedBy(17, {20, 20}, 3), 1},
      {turnedBy(17, {21, 20}, 3), 0.5F}};
  for (const int rows : {3, kSize.height}) {
    Frame shared(kSize);
    Frame copied(kSize);
    SoftwareCanvas sharedCanvas(shared, kSize, rows);
    SoftwareCanvas copiedCanvas(copied, kSize, rows);
    const auto one = sharedCanvas.prepare(Bitmap(orb));
    std::vector<std::unique_ptr<Texture>> copies;
    std::vector<Drawing> sharing;
    std::vector<Drawing> copying;
    for (const auto& [toCanvas, alpha] : lays) {
      copies.push_back(copiedCanvas.prepare(Bitmap(orb)));
      sharing.push_back({one.get(), toCanvas, alpha});
      copying.push_back({copies.back().get(), toCanvas, alpha});
    }
    sharedCanvas.paint(sharing);
    copiedCanvas.paint(copying);
    EXPECT_EQ(shared.all(), copied.all()) << "in bands of " << rows;
  }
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

/// A band is drawn again only where what shows in it changed, and then as a frame drawn whole would
/// show it: a picture moved, turned or faded, one made anew where another was kept, one that moves
/// out of a band. The empty rows of a picture touch nothing, and what the ground hides in every row
/// of a band does not show there.
TEST(SoftwareCanvas, DrawsAgainOnlyTheBandsThatChange) {
  constexpr PixelSize kSize = {32, 40};
  constexpr int kRows = 8;
  // Its pixels are in its rows 12 to 19 alone.
  Bitmap margined({10, 20});
  const Bitmap ink = pattern({10, 8}, false);
  for (int y = 0; y < ink.height(); ++y) std::copy_n(ink.row(y), 10, margined.row(12 + y));
  std::vector<Bitmap> bitmaps;
  bitmaps.push_back(pattern({32, 40}, true));
  bitmaps.push_back(std::move(margined));
  bitmaps.push_back(pattern({9, 7}, false));
  // The ground, over the last band.
  bitmaps.push_back(pattern({32, 8}, true));

  struct Laid {
    std::size_t picture;
    Transform toCanvas;
    float alpha = 1;
  };
  std::vector<Laid> laid = {{0, {.origin = {0, 0}}},
                            {1, {.origin = {5, 0}}},
                            {2, turnedBy(23, {16, 28}, 1.2F)},
                            {3, {.origin = {0, 32}}}};
  const auto drawingsOf = [&](const std::vector<std::unique_ptr<Texture>>& textures) {
    std::vector<Drawing> drawings;
    drawings.reserve(laid.size());
    for (const Laid& each : laid)
      drawings.push_back({textures[each.picture].get(), each.toCanvas, each.alpha});
    return drawings;
  };
  const auto prepareAll = [&](SoftwareCanvas& on) {
    std::vector<std::unique_ptr<Texture>> textures;
    textures.reserve(bitmaps.size());
    for (const Bitmap& bitmap : bitmaps) textures.push_back(on.prepare(Bitmap(bitmap)));
    return textures;
  };

  Frame kept(kSize);
  SoftwareCanvas canvas(kept, kSize, kRows);
  std::vector<std::unique_ptr<Texture>> textures = prepareAll(canvas);

  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<int> tops;
  };
  const std::vector<Step> steps = {
      {"the first frame", [] {}, {0, 8, 16, 24, 32}},
      {"the same again", [] {}, {}},
      {"moved across", [&] { laid[1].toCanvas.origin.x = 7; }, {8, 16}},
      {"turned, and partly under the ground",
       [&] {
         laid[2].toCanvas = turnedBy(24, {16, 28}, 1.2F);
       },
       {24}},
      {"faded", [&] { laid[1].alpha = 0.5F; }, {8, 16}},
      {"made anew",
       [&] {
         bitmaps[2] = pattern({9, 7}, true);
         textures[2].reset();
         textures[2] = canvas.prepare(Bitmap(bitmaps[2]));
       },
       {24}},
      {"moved out of a band", [&] { laid[1].toCanvas.origin.y = 8; }, {8, 16, 24}},
      {"forgotten", [&] { canvas.forget(); }, {0, 8, 16, 24, 32}},
  };
  for (const Step& step : steps) {
    step.change();
    kept.tops.clear();
    canvas.paint(drawingsOf(textures));
    EXPECT_EQ(kept.tops, step.tops) << step.what;

    Frame whole(kSize);
    SoftwareCanvas wholeCanvas(whole, kSize, kRows);
    wholeCanvas.paint(drawingsOf(prepareAll(wholeCanvas)));
    EXPECT_EQ(kept.all(), whole.all()) << step.what;
  }
}

}  // namespace
}  // namespace platform
