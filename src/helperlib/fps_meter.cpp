/*
 * Shows a meter that works out its reading anew in every frame, from the time since the frame
 * before and the texture memory in use.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "helperlib/library.h"

namespace helper {
namespace {

using std::chrono::milliseconds;

constexpr platform::Rect kPanel = {90, 1, 390, 21};
constexpr platform::Color kPanelColor = {0, 0, 0, 128};
constexpr float kPanelCornerRadius = 12;
constexpr Vec2 kTextCorner = {120, 2};
constexpr float kTextSize = 16;
constexpr std::int64_t kHighestRate = 60;

std::string readingOf(milliseconds frameTime, std::uint64_t bytes) {
  // Whole division: 33 ms gives 30, and 16 ms gives 62, which is cut to 60. A frame time of zero
  // must not be divided by, and reads as 60.
  const std::int64_t rate =
      frameTime > 0ms ? std::min<std::int64_t>(1s / frameTime, kHighestRate) : kHighestRate;
  // Cut to two decimals, not rounded.
  const std::uint64_t hundredths = bytes / 10'000;
  return fmt::format("FPS: {} - Memory: {}.{:02}mb", rate, hundredths / 100, hundredths % 100);
}

}  // namespace

void Library::showFps() {
  const auto panel = runtime_.stage->add<platform::Rectangle>(kPanel, kPanelColor);
  panel->cornerRadius = kPanelCornerRadius;
  const auto text = runtime_.stage->add<platform::Text>(
      runtime_.fonts, "FPS: 50 - Memory: 0mb",
      platform::TextStyle{std::string(platform::kSystemFontBold), kTextSize}, kTextCorner);
  text->anchor = platform::kTopLeft;

  // `lastFrame` starts at zero, so the first reading covers the whole running time so far: after 5
  // seconds it shows 0.
  scope_.on(runtime_.enterFrame, [this, panel, text, lastFrame = 0ms]() mutable {
    const milliseconds now = runningTime_();
    text->text = readingOf(now - lastFrame, runtime_.textureMemoryUsed);
    lastFrame = now;
    // The order matters: the text goes last and so ends up above its panel.
    panel->toFront();
    text->toFront();
  });
}

}  // namespace helper
