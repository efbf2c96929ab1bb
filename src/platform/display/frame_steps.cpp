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

void FrameSteps::step() {
  if (!isPlaying_) return;
  if (frame_ < endFrame_) {
    ++frame_;
  } else if (passesLeft_ != 1) {
    // Counting down from a pass that is not the last; one that never ends stays below 1.
    if (passesLeft_ > 1) --passesLeft_;
    frame_ = startFrame_;
  } else {
    stop();
  }
}

int FrameSteps::held(int frame) const {
  return std::max(1, std::min(frame, frameCount_));
}

}  // namespace platform
