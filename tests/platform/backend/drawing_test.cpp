/*
 * Draws small scenes into an OffscreenDisplay and judges the pixels, the texture memory and the
 * console output that result. The pictures are made by the tests themselves as PNG files in the
 * asset folder, before the draw that needs them. drawn() uses a new display each time, while tests
 * of what is kept between frames hold on to one display for several draws. The view is 48 by 32
 * points, so the usual frame of 96 by 64 has two pixels to a point.
 */
#include <array>
#include <functional>
#include <ostream>

#include "platform/backend/snapshot.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/stage_test.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr Color kRed = {255, 0, 0};
constexpr Color kGreen = {0, 255, 0};
constexpr Color kBlue = {0, 0, 255};
constexpr Color kClear = {0, 0, 0, 0};
constexpr Rect kView = {0, 0, 48, 32};
// The number is the scale, in pixels to a point, from which the files with that suffix are
// preferred.
constexpr std::array<ImageSuffix, 2> kSuffixes = {{{"@2x", 1.5}, {"@4x", 3}}};

class DrawingTest : public StageTest {
 protected:
  void makePicture(const std::string& name, int width, int height,
                   const std::function<Color(int, int)>& colorAt) {
    Snapshot picture = {width, height};
    // Pixels are stored row by row, so the remainder gives the column and the quotient the row.
    for (int i = 0; i < width * height; ++i)
      picture.pixels.push_back(colorAt(i % width, i / width));
    // A fatal assertion needs a function that returns void, and it leaves only this helper: the
    // test that called it goes on.
    ASSERT_TRUE(picture.savePng(assets.root() / name));
  }

  void makePicture(const std::string& name, Color color) {
    makePicture(name, 8, 8, [color](int, int) { return color; });
  }

  /// Red, green, and below them blue, white.
  void makeQuarters(const std::string& name, int side) {
    makePicture(name, side, side, [side](int x, int y) {
      // Integer division makes each half 0 or 1, and the row counts double. With a side of 16, the
      // pixel (3, 12) gives 6 / 16 + 24 / 16 * 2 = 2, which is blue. Regrouping the factors would
      // change the rounding.
      return std::array{kRed, kGreen, kBlue, kWhite}[2 * x / side + 2 * y / side * 2];
    });
  }

  Ref<Image> fillView(const std::string& name) {
    return group->add<Image>(name, kView.size(), kView.centre());
  }

  Snapshot drawn(int width = 96, int height = 64) {
    OffscreenDisplay display(assets, fonts, width, height, kSuffixes);
    display.draw(*group, kView);
    return display.snapshot();
  }
};

/// How many pixels would hold all of the frame's red at full strength.
double redArea(const Snapshot& frame) {
  double area = 0;
  // A half covered pixel adds about half, so smooth edges sum to the true area. White counts as
  // fully red too.
  for (const Color pixel : frame.pixels) area += pixel.r / 255.0;
  return area;
}

TEST_F(DrawingTest, ChoosesTheFileByTheScreensScaleAndFallsBackToWhatExists) {
  makePicture("all.png", kRed);
  makePicture("all@2x.png", kGreen);
  makePicture("all@4x.png", kBlue);
  makePicture("two.png", kRed);
  makePicture("two@2x.png", kGreen);
  makePicture("plain.png", kRed);
  struct Case {
    const char* file;
    int width;
    Color color;
  };
  // The view is 48 points wide, so 71 pixels give a scale of 1.48 and the plain file, 72 give 1.5
  // and the @2x file, and 144 give 3 and the @4x file. At 192 the scale is 4, but two.png has no
  // @4x file and falls back to @2x, and plain.png to itself.
  for (const auto& [file, width, color] :
       {Case{"all.png", 71, kRed}, Case{"all.png", 72, kGreen}, Case{"all.png", 143, kGreen},
        Case{"all.png", 144, kBlue}, Case{"two.png", 192, kGreen}, Case{"plain.png", 192, kRed}}) {
    fillView(file);
    EXPECT_EQ(drawn(width, 32).at(5, 5), color) << file << " at " << width;
  }
}

TEST_F(DrawingTest, MirrorsTurnsAndCropsPicturesOnAStretchedScreen) {
  makeQuarters("quarters.png", 16);
  makeQuarters("quarters@2x.png", 32);
  struct Case {
    Vec2 scale;
    float rotation;
    std::optional<Rect> source;
    Color topLeft;
    Color topRight;
  };
  // The picture is mirrored first and turned clockwise afterwards. In the case with 100 degrees,
  // mirroring puts green and red above white and blue, and the turn then brings white to the top
  // left and green to the top right. The other order would give red and blue there.
  for (const auto& [scale, rotation, source, topLeft, topRight] : {
           Case{{1, 1}, 0, {}, kRed, kGreen},
           Case{{-1, 1}, 0, {}, kGreen, kRed},
           Case{{1, -1}, 0, {}, kBlue, kWhite},
           Case{{1, 1}, 90, {}, kBlue, kRed},
           Case{{1, 1}, 180, {}, kWhite, kBlue},
           Case{{-1, 1}, 100, {}, kWhite, kGreen},
           Case{{1, 1}, 0, Rect{0, 8, 16, 16}, kBlue, kWhite},
       }) {
    group->clear();
    const auto image = group->add<Image>("quarters.png", Size{20, 20}, kView.centre());
    image->xScale = scale.x;
    image->yScale = scale.y;
    image->rotation = rotation;
    image->source = source;
    // Four pixels to a point across but two down. The picture covers x from 56 to 136 and y from
    // 12 to 52, so the first two points checked are the middles of its upper quarters, and the
    // third lies above it, even when it is turned.
    const Snapshot frame = drawn(192, 64);
    EXPECT_EQ(frame.at(76, 22), topLeft) << rotation;
    EXPECT_EQ(frame.at(116, 22), topRight) << rotation;
    EXPECT_EQ(frame.at(96, 6), kBlack);
  }
}

TEST_F(DrawingTest, MultipliesTheAlphaOfPictureNodeAndGroup) {
  makePicture("veil.png", {255, 255, 255, 128});
  fillView("veil.png")->alpha = 0.5;
  // The new group is added behind the picture, so front() is still the picture here. Once that has
  // moved into the group, front() on the next line is the group itself.
  group->add<Group>()->insert(group->children().front());
  group->children().front()->alpha = 0.5;
  // 255 * (128 / 255) * 0.5 * 0.5 = 32, over black.
  EXPECT_NEAR(drawn().at(5, 5).r, 32, 1);
}

TEST_F(DrawingTest, KeepsFineDetailAtItsOwnSizeAndEvensItOutWhenShrunk) {
  makePicture("stripes.png", 96, 64, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; });
  // A shift of 0.4 pixels, less than half of one, must leave the stripes sharp. In the smaller
  // frame each pixel covers about 2.6 stripes, which must average to grey.
  fillView("stripes.png")->x += 0.2F;
  const Snapshot sharp = drawn();
  const Snapshot shrunk = drawn(37, 25);
  for (int x = 2; x < 35; ++x) {
    EXPECT_EQ(sharp.at(x, 9), x % 2 == 0 ? kWhite : kBlack);
    EXPECT_NEAR(shrunk.at(x, 9).r, 128, 8);
  }
}

TEST_F(DrawingTest, APictureThatGrowsKeepsOneBitmapAndLooksAsIfDrawnAtItsNewSize) {
  // A translucent ramp in two directions, which both ways of stretching carry over alike.
  const auto ramp = [](int side) {
    return [side](int x, int y) {
      const float across = (x + 0.5F) / side;
      const float down = (y + 0.5F) / side;
      return Color{static_cast<std::uint8_t>(40 + 160 * across),
                   static_cast<std::uint8_t>(220 - 150 * down), 90, 180};
    };
  };
  makePicture("ramp.png", 16, 16, ramp(16));
  makePicture("ramp@2x.png", 32, 32, ramp(32));
  makePicture("backdrop.png", kBlue);
  fillView("backdrop.png");
  const auto grown = group->add<Image>("ramp.png", Size{6, 6}, kView.centre());
  OffscreenDisplay display(assets, fonts, 192, 128, kSuffixes);
  display.draw(*group, kView);
  const std::size_t ownSize = display.textureMemoryUsed();

  for (const float scale : {1.7F, 2.5F, 3.3F, 4.0F, -4.5F}) {
    grown->setScale(scale);
    // Undoes the resize that the previous round made for its comparison.
    grown->resize({6, 6});
    display.draw(*group, kView);
    const Snapshot frame = display.snapshot();
    EXPECT_LE(display.textureMemoryUsed(), ownSize) << scale;

    // The same picture, made at the size at which it is shown.
    grown->setScale(scale < 0 ? -1 : 1);
    // Reaches the same size on the stage by the node's own size instead of its scale; only the
    // sign is kept, for the mirrored case.
    grown->resize({6 * std::abs(scale), 6 * std::abs(scale)});
    const Snapshot made = drawn(192, 128);
    // Four pixels to a point make the picture 24 pixels wide at scale 1, hence 12 for its half. At
    // 2.5 the half is 30 and the border 11, so x is compared from 77 to 114, clear of the edges,
    // where the two ways of drawing may differ.
    const int border = static_cast<int>(std::ceil(std::abs(scale) * 4)) + 1;
    const int half = static_cast<int>(std::abs(scale) * 12);
    for (int y = 64 - half + border; y < 64 + half - border; ++y) {
      for (int x = 96 - half + border; x < 96 + half - border; ++x) {
        ASSERT_NEAR(frame.at(x, y).r, made.at(x, y).r, 3) << scale << " at " << x << ", " << y;
        ASSERT_NEAR(frame.at(x, y).g, made.at(x, y).g, 3) << scale << " at " << x << ", " << y;
      }
    }
    // Its edge is smooth over one of the picture's own pixels, half of which lies outside.
    const int fade = static_cast<int>(std::ceil(std::abs(scale) / 2)) + 1;
    EXPECT_NE(frame.at(96 - half / 2, 64), frame.at(96 + half / 2, 64));
    // At a scale of 2.5 the fade is 3, so the pixel checked is 96 - 30 - 3 = 63, where nothing of
    // the picture may be left.
    EXPECT_EQ(frame.at(96 - half - fade, 64), kBlue);
    EXPECT_EQ(frame.at(96, 64 + half + fade), kBlue);
  }
}

TEST_F(DrawingTest, LeavesNoSeamBetweenHalvesWhereverTheCameraStands) {
  makePicture("half.png", kWhite);
  const auto world = group->add<Group>();
  for (const float x : {15.0F, 45.0F, 75.0F})
    world->add<Image>("half.png", Size{30, 32}, Vec2{x, 16});
  for (const int width : {48, 96, 101, 133}) {
    OffscreenDisplay display(assets, fonts, width, 4);
    for (int i = 0; i < 400; ++i) {
      // Every other place lies within rounding of half a pixel.
      world->x = i % 2 == 0 ? -0.097F * i : -(i % 37 + 0.5F) * 48 / width + (i % 7 - 3) * 1e-6F;
      display.draw(*group, kView);
      ASSERT_THAT(display.snapshot().pixels, testing::Each(kWhite)) << width << ", " << world->x;
    }
  }
}

TEST_F(DrawingTest, WhatIsParkedJustOffTheStageShowsAtNoSize) {
  group->add<Rectangle>(Rect{0, -5, 48, 0}, kWhite);
  group->add<Rectangle>(Rect{-7, 0, 0, 32}, kWhite);
  // One rectangle ends exactly at the top edge and the other at the left one. At these sizes a
  // point is seldom a whole number of pixels, and rounding outwards would light up the first row
  // or column.
  for (int side = 50; side < 70; ++side) {
    EXPECT_THAT(drawn(side, side).pixels, testing::Each(kBlack)) << side;
  }
}

TEST_F(DrawingTest, ATurnedPictureHasASmoothEdgeAndNoDarkFringe) {
  makePicture("white.png", kWhite);
  makePicture("spot.png", 8, 8, [](int x, int y) { return x > 2 && y > 2 ? kWhite : kClear; });
  group->add<Image>("white.png", Size{20, 20}, kView.centre())->rotation = 30;
  const Snapshot frame = drawn();
  // Twenty points are 40 pixels, and turning does not change the area.
  EXPECT_NEAR(redArea(frame), 40 * 40, 16);
  EXPECT_GT(std::ranges::count_if(frame.pixels, [](Color c) { return c.r > 40 && c.r < 215; }), 80);

  fillView("white.png");
  group->add<Image>("spot.png", Size{20, 20}, kView.centre())->rotation = 30;
  // The clear pixels of the spot are black underneath. If their colour leaked in where the edge is
  // smoothed, some pixels over the white would come out darker.
  EXPECT_THAT(drawn().pixels, testing::Each(kWhite));
}

TEST_F(DrawingTest, AMostlyEmptyPictureLooksTheSameUprightAfterItHasBeenTurned) {
  // Less than half of it is covered, so it is kept as its runs, and a turn lays it out whole.
  makePicture("corner.png", 16, 16, [](int x, int y) { return x < 6 && y < 10 ? kRed : kClear; });
  const auto picture = group->add<Image>("corner.png", Size{16, 16}, kView.centre());
  OffscreenDisplay display(assets, fonts, 96, 64, kSuffixes);
  display.draw(*group, kView);
  const Snapshot upright = display.snapshot();
  picture->rotation = 30;
  display.draw(*group, kView);
  picture->rotation = 0;
  // The same display serves all three draws, so this one starts from whatever the turn has left in
  // it.
  display.draw(*group, kView);
  EXPECT_EQ(display.snapshot().pixels, upright.pixels);
}

TEST_F(DrawingTest, ShapesCoverTheirTrueArea) {
  constexpr double kPi = std::numbers::pi;
  const auto expectArea = [&](double squarePoints) {
    // The frame has 4 pixels to a point across and 3 down, which makes 12 to a square point.
    EXPECT_NEAR(redArea(drawn(192, 96)) / 12, squarePoints, squarePoints * 0.02);
    group->clear();
  };
  group->add<Circle>(kView.centre(), 10.0F, kRed);
  expectArea(100 * kPi);
  group->add<Line>(Vec2{5, 5}, Vec2{29, 23}, kRed, 3.0F);
  // The line is 30 long, from a step of 24 by 18, and 3 wide; its two round ends make one circle
  // of radius 1.5.
  expectArea(30 * 3 + 2.25 * kPi);
  group->add<Rectangle>(Rect{5, 5, 35, 25}, kRed)->cornerRadius = 8;
  // Each corner loses a square of 8 by 8 less a quarter of a circle, which makes 64 * (4 - pi) for
  // the four.
  expectArea(600 - 64 * (4 - kPi));
  group->add<Rectangle>(Rect{5, 5, 35, 25}, kBlue)->strokeWidth = 2;
  // The stroke straddles the edge, one point to each side, so it fills 32 by 22 less 28 by 18, or
  // 200. The blue fill adds no red.
  expectArea(32 * 22 - 28 * 18);
}

TEST_F(DrawingTest, TextFillsItsBoundsAndFollowsItsChanges) {
  const auto text =
      group->add<Text>(fonts, "HHH", TextStyle{.size = 14, .color = kRed}, kView.centre());
  OffscreenDisplay display(assets, fonts, 192, 128);
  display.draw(*group, kView);
  const Snapshot frame = display.snapshot();
  // The row halfway down, where the text is centred; the first fully red pixel in it is the left
  // stem of the first letter.
  const auto middle = std::span(frame.pixels).subspan(64 * 192, 192);
  const auto firstInk = std::ranges::find(middle, kRed) - middle.begin();
  EXPECT_NEAR(firstInk / 4.0, text->stageBounds().left + 1.3, 0.5);

  text->text = "H";
  display.draw(*group, kView);
  EXPECT_NEAR(redArea(display.snapshot()) / redArea(frame), 1 / 3.0, 0.02);
}

TEST_F(DrawingTest, MissingDamagedAndSenselessNodesDrawNothingAndAreLoggedOnce) {
  writeFile(assets.root() / "damaged.png", "not a picture");
  makePicture("white.png", kWhite);
  fillView("white.png")->setScale(0);
  fillView("white.png")->x = std::numeric_limits<float>::quiet_NaN();
  fillView("white.png")->x = 1e30F;
  group->add<Text>(fonts, "", TextStyle{});
  const auto missing = fillView("missing.png");
  const auto damaged = fillView("damaged.png");

  OffscreenDisplay display(assets, fonts, 96, 64);
  const auto draw = [&] { display.draw(*group, kView); };
  EXPECT_THAT(support::consoleOf(draw), testing::ContainsRegex("missing.png.*damaged.png"));
  // Both nodes are changed, so that the next draw has to look at them again and must still stay
  // silent.
  missing->xScale = damaged->xScale = 0.5;
  EXPECT_EQ(support::consoleOf(draw), "");
  EXPECT_THAT(display.snapshot().pixels, testing::Each(kBlack));
}

TEST_F(DrawingTest, TextureMemoryDoesNotGrowWithWhatIsNoLongerShown) {
  constexpr std::size_t kScreenful = 96 * 64 * 4;
  const auto shade = group->add<Rectangle>(kView, kBlack);
  OffscreenDisplay display(assets, fonts, 96, 64);
  for (int i = 0; i < 100; ++i) {
    // A new colour in every frame asks for a new bitmap each time. Kept, they would come to a
    // hundred screenfuls, far over the limit of eight below.
    ++shade->fill.r;
    display.draw(*group, kView);
    EXPECT_GE(display.textureMemoryUsed(), kScreenful);
  }
  EXPECT_EQ(display.snapshot().at(5, 5).r, 100);
  EXPECT_LT(display.textureMemoryUsed(), 8 * kScreenful);
}

TEST_F(DrawingTest, CountsWhatAPictureHoldsOnceTurnedAndNothingOnceItIsGone) {
  constexpr std::size_t kScreenful = 96 * 64 * 4;
  // Mostly empty, it is kept as its runs until a turn lays it out whole.
  makePicture("frame.png", 96, 64, [](int x, int y) { return x < 2 || y < 2 ? kRed : kClear; });
  const auto frame = fillView("frame.png");
  OffscreenDisplay display(assets, fonts, 96, 64);
  display.draw(*group, kView);
  EXPECT_LT(display.textureMemoryUsed(), kScreenful / 2);
  frame->rotation = 10;
  display.draw(*group, kView);
  EXPECT_GT(display.textureMemoryUsed(), kScreenful);

  frame->isVisible = false;
  display.draw(*group, kView);
  EXPECT_LT(display.textureMemoryUsed(), kScreenful / 8);
}

TEST_F(DrawingTest, DropsAScreenfulThatIsNoLongerShownAndKeepsSmallPicturesForTheirReturn) {
  constexpr std::size_t kScreenful = 96 * 64 * 4;
  makePicture("large.png", kRed);
  makePicture("small.png", kGreen);
  const auto large = fillView("large.png");
  const auto small = group->add<Image>("small.png", Size{4, 4}, kView.centre());
  OffscreenDisplay display(assets, fonts, 96, 64);
  display.draw(*group, kView);
  EXPECT_GT(display.textureMemoryUsed(), kScreenful);

  large->isVisible = small->isVisible = false;
  display.draw(*group, kView);
  // The small picture, 8 by 8 pixels, is still held although hidden, and takes far less than the
  // eighth of a screenful allowed; the large one alone would break that limit.
  EXPECT_GT(display.textureMemoryUsed(), 0);
  EXPECT_LT(display.textureMemoryUsed(), kScreenful / 8);
}

}  // namespace
}  // namespace platform
