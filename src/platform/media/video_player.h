#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/signal.h"
#include "platform/display/film.h"
#include "platform/scope.h"

namespace platform {

class VideoControls;

struct VideoOptions {
  std::string_view file;

  /// Without controls, a tap ends playback.
  bool showControls = false;

  /// Called once, on a frame on which the scene can be changed, also for a film that cannot be
  /// played.
  Callback onEnd;
};

/// Plays a film with its sound over the whole stage, and keeps its last picture up until the player
/// is destroyed. It runs on game time, so it behaves alike with and without a window.
class VideoPlayer {
 public:
  VideoPlayer(Runtime& runtime, VideoOptions options);
  ~VideoPlayer();

  Duration length() const { return length_; }
  Duration time() const { return film_->time; }
  bool isPlaying() const { return state_ == State::playing; }

  /// Once playback has ended, these do nothing.
  void play();
  void pause();
  void seek(Duration time);
  void end();

 private:
  enum class State { paused, playing, ended };

  void advance();
  void endOnTap();
  void stopSound();

  Scope scope_;
  Callback onEnd_;
  Duration length_;
  Ref<Film> film_;
  Duration madeAt_;
  State state_ = State::paused;
  std::optional<int> channel_;
  std::unique_ptr<VideoControls> controls_;
};

}  // namespace platform
