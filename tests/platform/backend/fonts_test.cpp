/*
 * Checks that text asked for in a face whose file cannot be opened is measured and drawn with a
 * later face that can, and that the failure is reported once.
 */
#include "platform/display/fonts.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/backend/host.h"

namespace platform {
namespace {

TEST(Fonts, AFaceThatCannotBeOpenedIsStoodInForByTheFirstThatCanAndLoggedOnce) {
  const Fonts fonts({{"game", "/no/such/face.otf", 0.75F},
                     {"fallback", (assetsFolder() / "fonts" / "DejaVuSans.ttf").string(), 0.75F}});
  // Measuring and drawing both need the missing face, so a single captured line shows that the
  // second call does not report it again.
  testing::internal::CaptureStderr();
  const Size measured = fonts.measure("SCORE : 0", "game", 20);
  const TextMask drawn = fonts.rasterise("SCORE : 0", "game", 20);
  const std::string console = testing::internal::GetCapturedStderr();

  EXPECT_GT(measured.width, 0);
  EXPECT_EQ(measured.width, fonts.measure("SCORE : 0", "fallback", 20).width);
  EXPECT_GT(drawn.width, 0);
  EXPECT_TRUE(std::ranges::any_of(drawn.coverage, [](std::uint8_t ink) { return ink > 0; }));
  EXPECT_EQ(std::ranges::count(console, '\n'), 1) << console;
  EXPECT_THAT(console, testing::HasSubstr("/no/such/face.otf"));
}

}  // namespace
}  // namespace platform
