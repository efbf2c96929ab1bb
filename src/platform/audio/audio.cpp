/*
 * Keeps a list of busy channels with the game time at which each one ends, and passes the audible
 * work to a speaker if there is one. Sounds and streams both claim their channel through `occupy`,
 * which alone adds to the list; `stop` and `update` take entries out again.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <utility>

namespace platform {

Sound Audio::loadSound(std::string_view file) const {
  Sound sound;
  if (assets_.playingTime(file)) {
    // Without a speaker, or when decoding fails, the samples are null but the sound still counts
    // as loaded, so it takes up a channel for its full time in silence.
    sound.loaded_ = std::make_shared<Sound::Loaded>(Sound::Loaded{
        std::string(file), speaker_ ? speaker_->decode(assets_.root() / file) : nullptr});
  }
  return sound;
}

std::optional<int> Audio::play(const Sound& sound, Playback playback, std::optional<int> channel) {
  if (!sound) return std::nullopt;
  channel = occupy({.file = sound.loaded_->file, .playback = playback}, channel, sound);
  // Samples come only from the speaker's `decode`, so having them means that there is a speaker.
  if (channel && sound.loaded_->samples) speaker_->play(*channel, sound.loaded_->samples, playback);
  return channel;
}

std::optional<int> Audio::stream(std::string_view file, Playback playback,
                                 std::optional<int> channel) {
  channel =
      occupy({.file = std::string(file), .playback = playback, .isStream = true}, channel, {});
  if (channel && speaker_) speaker_->stream(*channel, assets_.root() / file, playback);
  return channel;
}

std::optional<int> Audio::occupy(Playing playing, std::optional<int> channel, const Sound& sound) {
  if (!channel) channel = findFreeChannel();
  const auto time = assets_.playingTime(playing.file);
  if (!time || !channel || !isFree(*channel)) return std::nullopt;

  playing.channel = *channel;
  const Playback& playback = playing.playback;
  // A 5 s file started 2 s in, at game time 10 s, ends at 13 s. A loop never ends by time.
  const Duration endTime =
      playback.loops ? Duration::max() : clock_.now() + *time - playback.startAt;
  // The entry is added before the signal goes out, so listeners already find the channel busy. It
  // holds the sound weakly and does not keep it alive.
  busy_.push_back({playing, endTime, sound.loaded_});
  started.emit(playing);
  return channel;
}

bool Audio::isFree(int channel) const {
  return channel >= 1 && channel <= kChannelCount &&
         std::ranges::none_of(busy_,
                              [&](const Channel& c) { return c.playing.channel == channel; });
}

std::optional<int> Audio::findFreeChannel() const {
  // From the top down, which leaves the low channels to those who ask for one by its number.
  for (int channel = kChannelCount; channel >= 1; --channel) {
    if (isFree(channel)) return channel;
  }
  return std::nullopt;
}

void Audio::stop(int channel) {
  std::erase_if(busy_, [&](const Channel& c) { return c.playing.channel == channel; });
  // After the erase, `isFree` fails only for a number out of range, which must not reach the
  // speaker.
  if (speaker_ && isFree(channel)) speaker_->stop(channel);
}

void Audio::stopAll() {
  for (int channel = 1; channel <= kChannelCount; ++channel) stop(channel);
}

void Audio::rewind(const Sound& sound) {
  if (!sound) return;
  // `stop` erases from `busy_`, so the loop walks a copy.
  for (const Channel& channel : std::vector(busy_)) {
    if (channel.sound.lock() == sound.loaded_) stop(channel.playing.channel);
  }
}

std::vector<Playing> Audio::playing() const {
  std::vector<Playing> all(busy_.size());
  std::ranges::transform(busy_, all.begin(), &Channel::playing);
  return all;
}

void Audio::update() {
  std::erase_if(busy_, [this](const Channel& channel) {
    // A stream has no sound to hold, so its weak pointer is always expired; without the first test
    // it would be cut off at the next update.
    const bool isFreed = !channel.playing.isStream && channel.sound.expired();
    if (isFreed && speaker_) speaker_->stop(channel.playing.channel);
    // A sound that has had its time is left to ring out: the speaker lags a little behind.
    return isFreed || clock_.now() >= channel.endTime;
  });
}

}  // namespace platform
