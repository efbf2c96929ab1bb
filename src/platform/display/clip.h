#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/frame_steps.h"
#include "platform/display/image.h"

namespace platform {

/// The pictures `<prefix>01.png` onwards, each `repeat` times in a row to set the pace.
std::vector<std::string> numberedFrames(std::string_view prefix, int count, int repeat);

/// Frames are numbered from 1. An end beyond the list means its last entry.
struct ClipRun {
  int startFrame = 1;
  int endFrame = std::numeric_limits<int>::max();
  bool loops = true;
};

/// An image that shows a list of pictures in turn. It is made standing on its first.
class Clip : public Image {
 public:
  Clip() = default;
  Clip(std::vector<std::string> frames, Size size, Vec2 position = {});

  /// Entries of the list for each frame of the game.
  float speed = 1;

  /// Plays from the run's start. A run that does not loop stays on its end.
  void play(ClipRun run = {});

  /// Stops on the entry that is shown, and plays on from there.
  void stop() { steps_.stop(); }
  void resume() { steps_.resume(); }

  void stopAtFrame(int frame);

  bool isPlaying() const { return steps_.isPlaying(); }
  int currentFrame() const { return frames_.empty() ? 0 : steps_.frame(); }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  const std::vector<std::string>& frames() const { return frames_; }

  void advance() override;

 private:
  void show();

  std::vector<std::string> frames_;
  FrameSteps steps_;

  /// The share of a step that is owed to the next frame of the game.
  float progress_ = 0;
};

}  // namespace platform
