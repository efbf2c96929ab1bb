#include "platform/backend/drawing/canvas_painter.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/stage_test.h"

namespace platform {
namespace {

/// Notes how much the painter holds whenever it makes a texture, and what each frame lays.
class WatchedCanvas : public Canvas {
 public:
  struct Made : Texture {
    explicit Made(std::size_t size) : size(size) {}
    std::size_t bytes() const override { return size; }
    std::size_t size;
  };

  /// Wider than the stage, so that an upright picture is squeezed where a turned one is not.
  PixelSize size() const override { return {96, 54}; }

  void paint(std::span<const Drawing> drawings) override {
    laid.assign(drawings.begin(), drawings.end());
  }

  std::unique_ptr<Texture> prepare(Bitmap bitmap) override {
    heldWhileMaking.push_back(painter->textureMemoryUsed());
    return std::make_unique<Made>(bitmap.bytes());
  }

  const CanvasPainter* painter = nullptr;
  std::vector<std::size_t> heldWhileMaking;
  std::vector<Drawing> laid;
};

class CanvasPainterTest : public StageTest {
 protected:
  CanvasPainterTest() { canvas.painter = &painter; }

  void showOnly(const Color& color) {
    group->clear();
    group->add<Rectangle>(runtime.stageBounds(), color);
    painter.drawFrame(*group, runtime.stageBounds());
  }

  WatchedCanvas canvas;
  CanvasPainter painter{canvas, assets, fonts, {}};
};

/// A new scene's screenful is made only once the old one's is gone, so the two are never held at
/// once.
TEST_F(CanvasPainterTest, MakesANewScreenfulOnlyOnceTheOneNoLongerShownIsGone) {
  showOnly(kWhite);
  ASSERT_EQ(canvas.heldWhileMaking, std::vector<std::size_t>{0});
  ASSERT_EQ(canvas.laid.size(), 1U);
  EXPECT_NE(canvas.laid[0].texture, nullptr);

  showOnly(kBlack);
  EXPECT_EQ(canvas.heldWhileMaking, (std::vector<std::size_t>{0, 0}));
  ASSERT_EQ(canvas.laid.size(), 1U);
  EXPECT_NE(canvas.laid[0].texture, nullptr);
  EXPECT_GT(painter.textureMemoryUsed(), 96U * 54 * sizeof(Pixel));
}

/// The wobbling title stands upright for a frame now and then, and then turns on: it needs no new
/// bitmap for that frame, and the one that it had while turned is still there for it.
TEST_F(CanvasPainterTest, KeepsAScreenfulThatIsShownOtherwiseForAMoment) {
  const auto sheet = group->add<Rectangle>(Rect{40, 20, 440, 300}, kWhite);
  const auto show = [&](float degrees) {
    sheet->rotation = degrees;
    painter.drawFrame(*group, runtime.stageBounds());
  };
  show(2);
  show(0);
  EXPECT_EQ(canvas.heldWhileMaking.size(), 1U) << "upright for a moment, it is drawn turned";
  show(0);
  EXPECT_EQ(canvas.heldWhileMaking.size(), 2U) << "upright for longer, it has its own bitmap";
  show(1.5F);
  show(0);
  show(0.5F);
  EXPECT_EQ(canvas.heldWhileMaking.size(), 2U) << "turning on needs no new bitmap";
}

/// A loading screen is put over the scene that it is about to replace, a frame before that scene
/// goes: what it hides whole is let go before it is made, so the two are never held at once.
TEST_F(CanvasPainterTest, LetsGoOfWhatALoadingScreenHidesBeforeMakingIt) {
  const std::size_t screenful = sizeof(Pixel) * 96 * 54;
  showOnly(kBlack);
  showOnly(kWhite);
  group->add<Rectangle>(runtime.stageBounds(), kBlack);
  canvas.heldWhileMaking.clear();
  painter.drawFrame(*group, runtime.stageBounds());
  EXPECT_EQ(canvas.heldWhileMaking, std::vector<std::size_t>{0});
  ASSERT_EQ(canvas.laid.size(), 1U) << "only the loading screen is laid";
  EXPECT_LT(painter.textureMemoryUsed(), 2 * screenful);
}

/// What is not sure to hide every pixel hides nothing: all of the frame is laid.
TEST_F(CanvasPainterTest, LaysEverythingBeneathWhatMayNotHideTheWholeCanvas) {
  const Rect stage = runtime.stageBounds();
  const std::vector<std::pair<const char*, std::function<void(Rectangle&)>>> covers = {
      {"translucent", [](Rectangle& cover) { cover.alpha = 0.5F; }},
      {"turned a little", [](Rectangle& cover) { cover.rotation = 1; }},
      {"a little short", [](Rectangle& cover) { cover.xScale = 0.98F; }},
      {"with round corners", [](Rectangle& cover) { cover.cornerRadius = 20; }},
  };
  for (const auto& [what, change] : covers) {
    group->clear();
    group->add<Rectangle>(stage, kWhite);
    change(*group->add<Rectangle>(stage, kBlack));
    // Once to learn what the cover is made of, and again to draw it knowing.
    painter.drawFrame(*group, stage);
    painter.drawFrame(*group, stage);
    EXPECT_EQ(canvas.laid.size(), 2U) << what;
  }
}

/// A figure off the screen is drawn once it comes on, which takes no time: the bars that frame a
/// level are never seen where the stage fills the screen.
TEST_F(CanvasPainterTest, DrawsAFigureOnlyOnceItComesOnTheScreen) {
  const auto bar = group->add<Rectangle>(Rect{0, -160, 480, 0}, kBlack);
  painter.drawFrame(*group, runtime.stageBounds());
  EXPECT_TRUE(canvas.heldWhileMaking.empty());
  EXPECT_EQ(painter.textureMemoryUsed(), 0U);
  bar->y = 100;
  painter.drawFrame(*group, runtime.stageBounds());
  EXPECT_EQ(canvas.heldWhileMaking.size(), 1U);
  EXPECT_EQ(canvas.laid.size(), 1U);
}

}  // namespace
}  // namespace platform
