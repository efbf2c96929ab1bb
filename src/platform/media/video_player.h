#pragma once

#include <string_view>

#include "platform/core/signal.h"
#include "platform/display/film.h"
#include "platform/scope.h"

namespace platform {

struct VideoOptions {
  std::string_view file;

  /// Without controls, a tap ends playback.
  bool showControls = false;

  /// Called once, and never from the constructor, also for a film that cannot be played.
  Callback onEnd;
};

/// Plays a film with its sound over the whole stage, until it ends or the player is destroyed. It
/// runs on game time, so it behaves alike with and without a window.
class VideoPlayer {
 public:
  VideoPlayer(Runtime& runtime, VideoOptions options);

 private:
  void finish();

  Scope scope_;
  Callback onEnd_;
  Ref<Film> film_;
};

}  // namespace platform
