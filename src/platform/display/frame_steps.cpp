#include "platform/display/frame_steps.h"

#include <algorithm>

namespace platform {

FrameSteps::FrameSteps(int frameCount) : frameCount_(frameCount), endFrame_(held(frameCount)) {}

void FrameSteps::play(int startFrame, int endFrame, int passes) {
  startFrame_ = held(startFrame);
  endFrame_ = held(endFrame);
  passesLeft_ = passes;
  frame_ = startFrame_;
  resume();
}

void FrameSteps::stopAt(int frame) {
  stop();
  frame_ = held(frame);
}

void FrameSteps::step(std::int64_t steps) {
  while (steps > 0 && isPlaying_) {
    if (frame_ < endFrame_) {
      const auto moved = std::min<std::int64_t>(steps, endFrame_ - frame_);
      frame_ += static_cast<int>(moved);
      steps -= moved;
    } else if (passesLeft_ == 1) {
      stop();
    } else {
      // Back to the start, which ends a pass; one that never ends counts none.
      if (passesLeft_ > 1) --passesLeft_;
      frame_ = startFrame_;
      --steps;
      // From the start, a whole pass leads back to it. The last pass is left to be walked.
      const std::int64_t pass = std::max(1, endFrame_ - startFrame_ + 1);
      const std::int64_t skipped =
          passesLeft_ > 1 ? std::min<std::int64_t>(steps / pass, passesLeft_ - 1) : 0;
      if (passesLeft_ <= 0) steps %= pass;
      passesLeft_ -= static_cast<int>(skipped);
      steps -= skipped * pass;
    }
  }
}

int FrameSteps::held(int frame) const {
  return std::max(1, std::min(frame, frameCount_));
}

}  // namespace platform
