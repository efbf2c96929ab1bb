#pragma once

#include <cstdint>

namespace platform {

/// Which of an animation's frames, numbered from 1, is shown, and how a step moves on: through a
/// run of them, from its end back to its start, and after its last pass to a stop on its end.
/// Each kind of animation decides for itself when a step is due.
class FrameSteps {
 public:
  /// Stands on the first of `frameCount` frames, with a run over all of them that never ends.
  explicit FrameSteps(int frameCount = 0);

  /// Plays `passes` times through the run from `startFrame` to `endFrame`, which are held to the
  /// frames there are; 0 passes or fewer play on for ever. A run that ends before it starts stands
  /// on its start.
  void play(int startFrame, int endFrame, int passes);

  /// Stands still on the frame, which is held to the frames there are. Resuming goes on through the
  /// run from there.
  void stopAt(int frame);
  void stop() { isPlaying_ = false; }
  void resume() { isPlaying_ = true; }

  /// Moves as many frames on as there are steps, as far as a stop. Whole passes cost nothing, so
  /// a pace of thousands of steps a frame costs no more than one.
  void step(std::int64_t steps = 1);

  bool isPlaying() const { return isPlaying_; }
  int frame() const { return frame_; }

 private:
  int held(int frame) const;

  int frameCount_;
  int startFrame_ = 1;
  int endFrame_;
  int passesLeft_ = 0;
  int frame_ = 1;
  bool isPlaying_ = false;
};

}  // namespace platform
