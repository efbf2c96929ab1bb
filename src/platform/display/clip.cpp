/*
 * Lists numbered picture names and shows such a list frame by frame, with `steps_` holding the
 * place and `show` copying its picture into `file`.
 */
#include "platform/display/clip.h"

#include <utility>

#include <fmt/core.h>

namespace platform {

std::vector<std::string> numberedFrames(std::string_view prefix, int count, int repeat) {
  std::vector<std::string> frames;
  for (int number = 1; number <= count; ++number) {
    // Numbers are padded to two digits: 7 gives 07, and 100 stays 100.
    frames.insert(frames.end(), repeat, fmt::format("{}{:02}.png", prefix, number));
  }
  return frames;
}

Clip::Clip(std::vector<std::string> frames, Size size, Vec2 position)
    : Image("", size, position), frames_(std::move(frames)), steps_(frameCount()) {
  show();
}

void Clip::play(ClipRun run) {
  steps_.play(run.startFrame, run.endFrame, run.loops ? 0 : 1);
  progress_ = 0;
  show();
}

void Clip::stopAtFrame(int frame) {
  steps_.stopAt(frame);
  progress_ = 0;
  show();
}

void Clip::advance() {
  if (!isPlaying()) return;
  // A speed of 0.5 steps on every second call; 2.5 steps twice and carries 0.5 over.
  for (progress_ += speed; isPlaying() && progress_ >= 1; progress_ -= 1) steps_.step();
  show();
}

void Clip::show() {
  // Frames count from 1, the list from 0.
  if (!frames_.empty()) file = frames_[steps_.frame() - 1];
}

}  // namespace platform
