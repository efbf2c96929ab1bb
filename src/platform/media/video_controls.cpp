/*
 * Draws the control bar of a film and turns touches on it into calls of the player. The
 * constructor lays out the parts, and onDrag gives the play button, the slider and "Done" each a
 * touch area. The player holds the state of the film, which update reads on each frame to set the
 * icons, the slider and the clock. wake only notes the time, from which update works out how faded
 * the bar is.
 */
#include "platform/media/video_controls.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "platform/media/video_player.h"
#include "platform/runtime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

constexpr float kMargin = 16;
constexpr float kHalfHeight = 17;
constexpr float kPlayWidth = 42;
constexpr float kClockWidth = 76;
constexpr float kDoneWidth = 62;
constexpr float kTrackWidth = 4;

constexpr Color kBarColor = {24, 18, 32, 205};
constexpr Color kFaint = {255, 255, 255, 70};
constexpr Color kAccent = {255, 200, 70};
constexpr Color kClear = {0, 0, 0, 0};

constexpr Seconds kShowTime = 3s;
constexpr Seconds kFadeTime = 300ms;

std::string minutesAndSeconds(Duration time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time).count();
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

TextStyle lettering(float size, Color color) {
  return {std::string(kSystemFontBold), size, color};
}

}  // namespace

VideoControls::VideoControls(Runtime& runtime, VideoPlayer& player, const Ref<Node>& screen)
    : scope_(runtime), player_(player), bar_(scope_.addStageGroup()) {
  const float width = runtime.stageSize.width - 2 * kMargin;
  // The bar's origin is half-way up its left edge, so parts are placed around y = 0, and the plate
  // ends 8 above the foot of the stage.
  bar_->moveTo({kMargin, runtime.stageSize.height - kMargin / 2 - kHalfHeight});
  const auto plate = bar_->add<Rectangle>(Rect{0, -kHalfHeight, width, kHalfHeight}, kBarColor);
  plate->cornerRadius = kHalfHeight;
  plate->stroke = kFaint;
  plate->strokeWidth = 1;

  addPlayButton();
  // On a stage 480 wide the bar is 448 wide, the slider's area ends at 448 - 62 - 76 = 310, and
  // its track runs from 50 to 302.
  addSlider(width - kDoneWidth - kClockWidth);
  clock_ = bar_->add<Text>(runtime.fonts, "", lettering(9, kWhite),
                           Vec2{width - kDoneWidth - kClockWidth / 2, 0});
  addDoneButton(width);

  scope_.onTouch(screen, [this](const TouchEvent&) {
    wake();
    return true;
  });
  scope_.on(runtime.enterFrame, [this] { update(); });
  // lastWoken_ starts at zero, so without this a film begun late in the game would open with the
  // bar already faded.
  wake();
  update();
}

void VideoControls::addPlayButton() {
  playIcon_ = bar_->add<Group>();
  pauseIcon_ = bar_->add<Group>();
  playIcon_->x = pauseIcon_->x = kPlayWidth / 2 + 2;

  // Lines this thick close over the middle, which leaves a solid triangle with round corners.
  constexpr std::array<Vec2, 4> kCorners = {{{-3, -4.5}, {5, 0}, {-3, 4.5}, {-3, -4.5}}};
  for (std::size_t i = 0; i + 1 < kCorners.size(); ++i) {
    playIcon_->add<Line>(kCorners[i], kCorners[i + 1], kWhite, 6.0F);
  }
  for (const float x : {-3.5F, 3.5F}) pauseIcon_->add<Line>(Vec2{x, -5}, Vec2{x, 5}, kWhite, 4.0F);

  onDrag(0, kPlayWidth, [this](const TouchEvent&, Press press) {
    // A finger that slides off and lifts there gives `away`, so nothing is toggled.
    if (press != Press::released) return;
    player_.isPlaying() ? player_.pause() : player_.play();
  });
}

void VideoControls::addSlider(float right) {
  const Vec2 start = {kPlayWidth + 8, 0};
  track_ = bar_->add<Line>(start, Vec2{right - 8, 0}, kFaint, kTrackWidth);
  played_ = bar_->add<Line>(start, start, kAccent, kTrackWidth);
  knob_ = bar_->add<Circle>(start, 6.0F, kWhite);

  onDrag(kPlayWidth, right, [this](const TouchEvent& touch, Press) {
    if (touch.phase == TouchPhase::began) {
      playsAfterSeek_ = player_.isPlaying();
      // seek restarts the sound of a playing film, so the film stays paused for the whole drag. It
      // plays on, if it did before, when the finger lifts or the touch is cancelled.
      player_.pause();
    }
    // A finger beyond either end gives a share below 0 or above 1, which seek clamps to the film.
    // Half-way along a film of 60 seconds gives 0.5 and so 30 seconds.
    const float share = (touch.position.x - track_->stageBounds().left) / track_->end.x;
    player_.seek(std::chrono::round<Frames>(Seconds(player_.length()) * share));
    if (touch.isLifted() && playsAfterSeek_) player_.play();
  });
}

void VideoControls::addDoneButton(float right) {
  const auto pill = bar_->add<Rectangle>(Rect{right - kDoneWidth, -11, right - 6, 11}, kAccent);
  pill->cornerRadius = 11;
  bar_->add<Text>(scope_.runtime().fonts, "Done", lettering(11, {24, 18, 32}), pill->position());

  onDrag(right - kDoneWidth, right, [this, pill](const TouchEvent&, Press press) {
    pill->fill = press == Press::held ? kWhite : kAccent;
    if (press == Press::released) player_.end();
  });
}

void VideoControls::onDrag(float left, float right,
                           std::function<void(const TouchEvent&, Press)> listener) {
  const Ref<Node> area = bar_->add<Rectangle>(Rect{left, -kHalfHeight, right, kHalfHeight}, kClear);
  scope_.onTouch(area, [this, area, listener = std::move(listener)](const TouchEvent& touch) {
    const auto press = followPress(scope_.runtime().touches, area, touch);
    if (!press) return false;
    wake();
    listener(touch, *press);
    return true;
  });
}

void VideoControls::wake() {
  lastWoken_ = scope_.runtime().clock.now();
}

void VideoControls::update() {
  // Keeps the bar up for as long as the film is paused or over.
  if (!player_.isPlaying()) wake();
  const Seconds untouched = scope_.runtime().clock.now() - lastWoken_;
  // Stays at 1 for 3 seconds, then falls: 3.15 seconds give 1 - 0.15 / 0.3 = 0.5.
  bar_->alpha = std::clamp(1 - (untouched - kShowTime) / kFadeTime, 0.0F, 1.0F);

  pauseIcon_->isVisible = player_.isPlaying();
  playIcon_->isVisible = !player_.isPlaying();
  // The length is zero for a film that cannot be played, so the divisor is at least one tick.
  played_->end = track_->end * (Seconds(player_.time()) / std::max(player_.length(), Duration(1)));
  knob_->moveTo(played_->position() + played_->end);
  clock_->text = minutesAndSeconds(player_.time()) + " / " + minutesAndSeconds(player_.length());
}

}  // namespace platform
