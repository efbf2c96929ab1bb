#include "platform/backend/drawing/wide_lanes.h"

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/drawing/bitmap.h"

namespace platform::wide {
namespace {

/// A frame that the wide lanes draw must be the very frame that one pixel at a time draws, or the
/// picture would change with the processor.
class WideLanesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!isAvailable()) {
      GTEST_SKIP() << "this processor has no wide lanes";
    }
  }

  /// Premultiplied, with the clear and the opaque ones that pictures are mostly made of.
  Pixel anyPixel() {
    const std::uint32_t kind = random_() % 4;
    if (kind == 0) return 0;
    const std::uint32_t alpha = kind == 1 ? 255 : random_() % 256;
    const auto channel = [&] { return alpha == 0 ? 0 : random_() % (alpha + 1); };
    return alpha << 24 | channel() << 16 | channel() << 8 | channel();
  }

  std::vector<Pixel> anyRow(int length) {
    std::vector<Pixel> row(length);
    for (Pixel& pixel : row) pixel = anyPixel();
    return row;
  }

  std::uint32_t anyWeight() { return random_() % kFullWeight; }

  static std::uint32_t fixed(double value) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(value * 65536)));
  }

  std::mt19937 random_{20261229};
};

TEST_F(WideLanesTest, MixTwoRowsOverTheCanvasAsOnePixelAtATimeDoes) {
  for (int trial = 0; trial < 100; ++trial) {
    const int count = 1 + static_cast<int>(random_() % 61);
    const std::vector<Pixel> upper = anyRow(count);
    const std::vector<Pixel> lower = anyRow(count);
    std::vector<std::uint16_t> lanes(count / kEight * kPairLanes);
    pairRows(upper.data(), lower.data(), count / kEight, lanes.data());

    // One pair serves every row of the canvas between its two, each with its own weight, one row
    // at a time or two.
    for (const std::uint32_t down : {0U, 1U, anyWeight(), anyWeight(), 255U}) {
      for (const bool hasNext : {false, true}) {
        std::vector<Pixel> canvas = anyRow(count);
        std::vector<Pixel> next = anyRow(count);
        const std::vector<Pixel> before = canvas;
        const std::vector<Pixel> nextBefore = next;
        const std::uint32_t nextDown = anyWeight();
        const std::size_t done = mixPairOver(lanes.data(), down, canvas.data(), nextDown,
                                             hasNext ? next.data() : nullptr, count);
        ASSERT_EQ(done, static_cast<std::size_t>(count / kEight * kEight));
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
          const Pixel expected =
              i < done ? over(mixed(upper[i], lower[i], down), before[i]) : before[i];
          ASSERT_EQ(canvas[i], expected) << "pixel " << i << " of " << count << " by " << down;
          const Pixel nextExpected = i < done && hasNext
                                         ? over(mixed(upper[i], lower[i], nextDown), nextBefore[i])
                                         : nextBefore[i];
          ASSERT_EQ(next[i], nextExpected) << "pixel " << i << " of the next row by " << nextDown;
        }
      }
    }
  }
}

TEST_F(WideLanesTest, StretchARowAsOnePixelAtATimeDoes) {
  // Magnified, mirrored, all but unscaled and shrunk: only the last leaves every eight to be done
  // one by one, as its eights reach across more than eight columns.
  for (const double step : {0.143, -0.25, 0.99, 1.6}) {
    const int width = 120;
    std::vector<Pixel> row = anyRow(width + 2);
    row.front() = row.back() = 0;
    const int count = 96;
    const double start = step > 0 ? 0.3 : width - 19.3;
    const ColumnPlan plan(fixed(start), fixed(step), fixed(width + 1), count, width + 2);
    std::vector<Pixel> out(count, 0);

    // As the canvas does, an eight left to be done one by one is passed over.
    int eightsDone = 0;
    for (int eight = 0; eight < count / kEight; ++eight) {
      if (stretch(row.data(), plan, eight, eight + 1, out.data()) == eight * kEight) continue;
      ++eightsDone;
      for (int i = eight * kEight; i < (eight + 1) * kEight; ++i) {
        const std::uint32_t u = fixed(start) + static_cast<std::uint32_t>(i) * fixed(step);
        ASSERT_EQ(out[i], mixed(row[u >> 16], row[(u >> 16) + 1], u >> 8 & 0xff))
            << "pixel " << i << " at a step of " << step;
      }
    }
    EXPECT_EQ(eightsDone, std::abs(step) < 1 ? count / kEight : 0) << step;
  }
}

TEST_F(WideLanesTest, FadeARowAsOnePixelAtATimeDoes) {
  const std::vector<Pixel> row = anyRow(45);
  for (const std::uint32_t weight : {0U, 1U, 192U, 255U}) {
    std::vector<Pixel> out(row.size(), 0);
    const std::size_t done = fade(row.data(), weight, out.data(), row.size());
    ASSERT_EQ(done, row.size() / kEight * kEight);
    for (std::size_t i = 0; i < done; ++i) {
      ASSERT_EQ(out[i], scaled(row[i], weight)) << "pixel " << i << " faded to " << weight;
    }
  }
}

TEST_F(WideLanesTest, FilterATurnedRowAsOnePixelAtATimeDoes) {
  // Turned a little, as the title wobbles, and a lot, faded and not, from outside the bitmap in
  // and from inside it out; within two rows an eight, and across up to eight of them, and along
  // the foot of the bitmap's frame, from its last row. One reads a little more than a column a
  // pixel, as a picture drawn a little smaller than its bitmap does, so that some eights reach into
  // a ninth column and others do not; the last, shrunk, crosses more than eight rows an eight.
  // Where they start is counted in the bitmap's widths and heights, for a bitmap of many eights and
  // one narrower than an eight, whose rows must be read within them.
  struct Case {
    double degrees;
    double shrink;
    double startX;
  };
  for (const PixelSize size : {PixelSize{60, 48}, PixelSize{5, 4}}) {
    Bitmap bitmap(size);
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) bitmap.row(y)[x] = anyPixel();
    }
    const Turn kind = {.corner = bitmap.row(-1) - 1,
                       .stride = static_cast<std::size_t>(bitmap.stride()),
                       .uEnd = fixed(bitmap.width() + 1),
                       .vEnd = fixed(bitmap.height() + 1)};
    for (const auto& [degrees, shrink, acrossX] : {Case{1.5, 1.0, -0.06},
                                                   {-2.8, 1.0, -0.06},
                                                   {0.3, 1.1, -0.06},
                                                   {37.0, 1.0, -0.06},
                                                   {121.0, 1.0, 0.973},
                                                   {68.0, 1.0, 0.345},
                                                   {90.0, 1.0, 0.503},
                                                   {248.0, 1.0, 0.672},
                                                   {-45.0, 0.7, 0.168},
                                                   {270.0, 1.3, 0.51}}) {
      for (const auto& [weight, downY] :
           {std::pair{kFullWeight, 0.152}, std::pair{170U, 0.152}, std::pair{kFullWeight, 0.103},
            std::pair{170U, 0.992}, std::pair{kFullWeight, 0.8375},
            std::pair{kFullWeight, 1.00625}}) {
        const double angle = degrees * 3.14159265 / 180;
        Turn turn = kind;
        turn.uStep = fixed(std::cos(angle) * shrink);
        turn.vStep = fixed(std::sin(angle) * shrink);
        turn.weight = weight;
        const double startX = acrossX * size.width;
        const double startY = downY * size.height;
        const std::uint32_t u = fixed(startX);
        const std::uint32_t v = fixed(startY);
        const int count = 45;
        std::vector<Pixel> canvas = anyRow(count);
        const std::vector<Pixel> before = canvas;

        const int done = filter(turn, u, v, canvas.data(), count);
        ASSERT_EQ(done, count / kEight * kEight);
        for (int i = 0; i < count; ++i) {
          const std::uint32_t at = u + static_cast<std::uint32_t>(i) * turn.uStep;
          const std::uint32_t down = v + static_cast<std::uint32_t>(i) * turn.vStep;
          Pixel expected = before[i];
          if (i < done && at < turn.uEnd && down < turn.vEnd) {
            const Pixel* above = turn.corner + (down >> 16) * turn.stride + (at >> 16);
            const Pixel* below = above + turn.stride;
            const Pixel pixel = mixed(mixed(above[0], above[1], at >> 8 & 0xff),
                                      mixed(below[0], below[1], at >> 8 & 0xff), down >> 8 & 0xff);
            expected = over(weight < kFullWeight ? scaled(pixel, weight) : pixel, before[i]);
          }
          ASSERT_EQ(canvas[i], expected) << "pixel " << i << " turned " << degrees << " from "
                                         << startX << ", " << startY << " in " << size.width;
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform::wide
