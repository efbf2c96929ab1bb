#include "platform/display/clip.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace platform {

std::vector<std::string> numberedFrames(std::string_view prefix, int count, int repeat) {
  std::vector<std::string> frames;
  for (int number = 1; number <= count; ++number) {
    frames.insert(frames.end(), repeat, fmt::format("{}{:02}.png", prefix, number));
  }
  return frames;
}

Clip::Clip(std::vector<std::string> frames, Size size, Vec2 position)
    : Image("", size, position), frames_(std::move(frames)) {
  show(1);
}

void Clip::play(ClipRun run) {
  run_ = run;
  stopAtFrame(run.startFrame);
  resume();
}

void Clip::stopAtFrame(int frame) {
  stop();
  show(frame);
  progress_ = 0;
}

void Clip::advance() {
  if (!isPlaying_) return;
  for (progress_ += speed; isPlaying_ && progress_ >= 1; progress_ -= 1) {
    if (currentFrame_ < std::min(run_.endFrame, frameCount())) {
      show(currentFrame_ + 1);
    } else if (run_.loops) {
      show(run_.startFrame);
    } else {
      stop();
    }
  }
}

void Clip::show(int frame) {
  if (frames_.empty()) return;
  currentFrame_ = std::clamp(frame, 1, frameCount());
  file = frames_[currentFrame_ - 1];
}

}  // namespace platform
