#include "platform/media/video_player.h"

#include <algorithm>
#include <utility>

#include "platform/media/video_controls.h"
#include "platform/runtime.h"

namespace platform {

VideoPlayer::VideoPlayer(Runtime& runtime, VideoOptions options)
    : scope_(runtime),
      onEnd_(std::move(options.onEnd)),
      length_(runtime.assets.playingTime(options.file).value_or(Duration{})),
      film_(scope_.addStageGroup()->add<Film>(options.file, runtime.stageBounds())),
      madeAt_(runtime.clock.now()) {
  scope_.on(runtime.enterFrame, [this] { advance(); });
  play();
  if (options.showControls) {
    controls_ = std::make_unique<VideoControls>(runtime, *this, film_);
  } else {
    endOnTap();
  }
}

VideoPlayer::~VideoPlayer() {
  stopSound();
}

void VideoPlayer::play() {
  if (state_ != State::paused) return;
  state_ = State::playing;
  channel_ = scope_.runtime().audio.stream(film_->file, {.startAt = time()});
}

void VideoPlayer::pause() {
  if (state_ != State::playing) return;
  state_ = State::paused;
  stopSound();
}

void VideoPlayer::seek(Duration time) {
  if (state_ == State::ended) return;
  const bool wasPlaying = isPlaying();
  pause();
  film_->time = std::clamp(time, Duration{}, length_);
  if (wasPlaying) play();
}

void VideoPlayer::end() {
  state_ = State::ended;
  stopSound();
}

void VideoPlayer::advance() {
  // The frame in which the film is made shows its first picture whole, however it was started, so
  // that it runs the same number of frames before its end from a timer, a tap or a listener.
  if (scope_.runtime().clock.now() == madeAt_) return;
  if (isPlaying()) {
    film_->time = std::min<Duration>(time() + Frames(1), length_);
    if (time() == length_) end();
  }
  // A request to move on would be ignored during a change of scene, and there is no second one.
  if (state_ != State::ended || scope_.runtime().scenes.isChanging()) return;
  if (const Callback onEnd = std::exchange(onEnd_, {})) onEnd();
}

void VideoPlayer::endOnTap() {
  // A finger that was already down when the film began does not skip it.
  scope_.onTouch(film_, [this, isPressed = false](const TouchEvent& touch) mutable {
    if (touch.phase == TouchPhase::began) isPressed = true;
    if (touch.phase == TouchPhase::ended && isPressed) end();
    return true;
  });
}

void VideoPlayer::stopSound() {
  Audio& audio = scope_.runtime().audio;
  for (const Playing& playing : audio.playing()) {
    // The channel may have been stopped from outside and given to another sound.
    if (playing.channel == channel_ && playing.file == film_->file) audio.stop(playing.channel);
  }
  channel_.reset();
}

}  // namespace platform
