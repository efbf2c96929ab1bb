/*
 * Turns sounds into voices and sums these into one stereo buffer, with fades and a limit on the
 * total. A voice either reads samples decoded beforehand or drains a queue that decodeAhead
 * refills. Starting a voice first fades out what plays on its channel, and a finished voice stays
 * in the list until decodeAhead removes it. One mutex guards the voices and the streams' queues,
 * and is released while a file is decoded.
 */
#include "platform/backend/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace platform {
namespace {

constexpr int kFadeOutSamples = kSampleRate / 200;
constexpr std::size_t kSamplesAtStart = kSampleRate / 4;
constexpr std::size_t kSamplesAhead = kSampleRate;

std::size_t samplesIn(Duration time) {
  return time.count() * kSampleRate / Duration::period::den;
}

/// A limit on the sum's gain turns it down over a millisecond ahead of a peak that would pass full
/// scale, and back up over 50 ms: a cut wave would crackle, and so would a sudden turn.
constexpr float kAttackStep = 1000.0F / kSampleRate;
constexpr float kReleaseStep = 20.0F / kSampleRate;

}  // namespace

struct Samples : std::vector<StereoSample> {};

struct Mixer::Stream {
  Stream(const std::filesystem::path& soundFile, const Playback& playback)
      : file(soundFile),
        loops(playback.loops),
        decoder(std::make_unique<SoundDecoder>(file, playback.startAt)) {}

  /// Returns false at the end of the stream.
  bool readInto(std::vector<StereoSample>& samples) {
    if (decoder->readInto(samples)) return true;
    if (!loops) return false;
    // Only a decoder that starts afresh is sure to skip the encoder's lead-in again.
    decoder = std::make_unique<SoundDecoder>(file);
    // A fresh decoder may need several reads before its first sample. One that ends without any
    // ends the stream, so an empty file cannot repeat for ever.
    const std::size_t before = samples.size();
    while (samples.size() == before) {
      if (!decoder->readInto(samples)) return false;
    }
    return true;
  }

  // These belong to whoever decodes.
  std::filesystem::path file;
  bool loops;
  std::unique_ptr<SoundDecoder> decoder;

  // These are guarded by the mixer's mutex.
  std::deque<StereoSample> ready;
  bool hasEnded = false;
};

std::shared_ptr<const Samples> Mixer::decode(const std::filesystem::path& file) {
  auto samples = std::make_shared<Samples>();
  for (SoundDecoder decoder(file); decoder.readInto(*samples);) {
  }
  // Null rather than empty, since next takes its index modulo the size.
  if (samples->empty()) return nullptr;
  samples->shrink_to_fit();
  return samples;
}

void Mixer::play(int channel, std::shared_ptr<const Samples> samples, Playback playback) {
  start({.channel = channel, .playback = playback, .samples = std::move(samples)});
}

void Mixer::stream(int channel, const std::filesystem::path& file, Playback playback) {
  auto stream = std::make_shared<Stream>(file, playback);
  // This runs on the caller's thread before the voice is in the list, so the first mix finds sound
  // waiting and decodeAhead cannot use the same decoder meanwhile.
  fill(*stream, kSamplesAtStart);
  start({.channel = channel, .playback = playback, .stream = std::move(stream)});
}

void Mixer::start(Voice voice) {
  // This must come before the lock, because stop takes the same mutex, which is not recursive. The
  // old voice fades out while the new one already plays.
  stop(voice.channel);
  const std::scoped_lock lock(mutex_);
  voices_.push_back(std::move(voice));
}

void Mixer::stop(int channel) {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) {
    // A voice that is already fading keeps its count, so a second stop does not prolong it. One
    // that was never mixed has nothing to fade and is over at once.
    if (voice.channel == channel && !voice.fadeOutLeft) {
      voice.fadeOutLeft = voice.played > 0 ? kFadeOutSamples : 0;
    }
  }
}

void Mixer::decodeAhead() {
  std::vector<Voice> voices;
  {
    const std::scoped_lock lock(mutex_);
    // The copy keeps finished voices alive until here, so their files are closed outside the lock.
    voices = voices_;
    std::erase_if(voices_, [](const Voice& voice) { return voice.isOver(); });
  }
  for (const Voice& voice : voices) {
    if (voice.stream && !voice.fadeOutLeft) fill(*voice.stream, kSamplesAhead);
  }
}

void Mixer::fill(Stream& stream, std::size_t sampleCount) {
  std::unique_lock lock(mutex_);
  while (!stream.hasEnded && stream.ready.size() < sampleCount) {
    lock.unlock();
    std::vector<StereoSample> decoded;
    const bool hasEnded = !stream.readInto(decoded);
    lock.lock();
    stream.ready.insert(stream.ready.end(), decoded.begin(), decoded.end());
    stream.hasEnded = hasEnded;
  }
}

void Mixer::mix(std::span<StereoSample> buffer) {
  std::ranges::fill(buffer, StereoSample{});
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) {
    for (StereoSample& sum : buffer) {
      if (voice.isOver()) break;
      // The gain must be read before next moves the counters that it depends on.
      const float gain = voice.gain();
      const StereoSample sample = voice.next();
      sum = {sum.left + sample.left * gain, sum.right + sample.right * gain};
    }
  }
  limit(buffer);
}

void Mixer::limit(std::span<StereoSample> buffer) {
  std::vector<float> gains(buffer.size());
  for (std::size_t i = buffer.size(); i-- > 0;) {
    const float peak = std::max(std::abs(buffer[i].left), std::abs(buffer[i].right));
    const float needed = peak > 1 ? 1 / peak : 1;
    // Going backwards brings the gain down ahead of a peak: a peak of 2 needs 0.5, so the sample
    // before it gets at most 0.5 plus one attack step.
    gains[i] = i + 1 < buffer.size() ? std::min(needed, gains[i + 1] + kAttackStep) : needed;
  }
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    gain_ = std::min(gains[i], gain_ + kReleaseStep);
    // Rounding may leave the product a hair over.
    buffer[i] = {std::clamp(buffer[i].left * gain_, -1.0F, 1.0F),
                 std::clamp(buffer[i].right * gain_, -1.0F, 1.0F)};
  }
}

StereoSample Mixer::Voice::next() {
  if (fadeOutLeft) --*fadeOutLeft;
  const std::size_t index = samplesIn(playback.startAt) + played++;
  // A loop wraps to the sound's beginning, not to startAt: with 100 samples and a start at 10, the
  // index after 95 played samples is 105, which reads sample 5.
  if (samples) return (*samples)[index % samples->size()];
  // A stream that has run dry gives silence until more is decoded.
  if (stream->ready.empty()) return {};
  const StereoSample sample = stream->ready.front();
  stream->ready.pop_front();
  return sample;
}

float Mixer::Voice::gain() const {
  float gain = std::clamp(playback.volume, 0.0F, 1.0F);
  if (const std::size_t fadeIn = samplesIn(playback.fadeIn); played < fadeIn) {
    gain *= static_cast<float>(played) / fadeIn;
  }
  return fadeOutLeft ? gain * *fadeOutLeft / kFadeOutSamples : gain;
}

bool Mixer::Voice::isOver() const {
  // An empty optional never equals 0, so this holds only for a stopped voice whose fade is done.
  if (fadeOutLeft == 0) return true;
  if (stream) return stream->hasEnded && stream->ready.empty();
  return !samples || (!playback.loops && samplesIn(playback.startAt) + played >= samples->size());
}

}  // namespace platform
