#include "platform/media/video_player.h"

#include <utility>

#include "platform/runtime.h"

namespace platform {

VideoPlayer::VideoPlayer(Runtime& runtime, VideoOptions options)
    : scope_(runtime),
      onEnd_(std::move(options.onEnd)),
      film_(scope_.addStageGroup()->add<Film>(options.file, runtime.stageBounds())) {
  const Duration length = runtime.assets.playingTime(options.file).value_or(Duration{});
  scope_.every(Frames(1), kEndless, [this, length] {
    film_->time += Frames(1);
    if (film_->time >= length) finish();
  });
  scope_.onTouch(film_, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::ended) finish();
    return true;
  });
}

void VideoPlayer::finish() {
  if (const Callback onEnd = std::exchange(onEnd_, {})) onEnd();
}

}  // namespace platform
