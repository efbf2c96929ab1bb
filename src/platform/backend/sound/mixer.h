#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/backend/decoding/sound_decoder.h"

namespace platform {

/// Adds the channels up to one stereo signal. Three threads may use it at once: the game's as a
/// speaker, one that calls `decodeAhead`, and one that calls `mix`, which never waits for a file.
class Mixer : public Speaker {
 public:
  std::shared_ptr<const Samples> decode(const std::filesystem::path& file) override;
  void play(int channel, std::shared_ptr<const Samples> samples, Playback playback) override;
  void stream(int channel, const std::filesystem::path& file, Playback playback) override;
  void stop(int channel) override;

  /// Tops every stream up to a second of sound.
  void decodeAhead();

  /// Fills the buffer with what comes next.
  void mix(std::span<StereoSample> buffer);

 private:
  struct Stream;

  /// Plays either samples or a stream.
  struct Voice {
    int channel = 0;
    Playback playback;
    std::shared_ptr<const Samples> samples;
    std::shared_ptr<Stream> stream;
    std::size_t played = 0;

    /// Once it is stopped: the samples that it has left in which to fade, so as not to click.
    std::optional<int> fadeOutLeft;

    StereoSample next();
    float gain() const;
    bool isOver() const;
  };

  void start(Voice voice);
  /// Keeps the sum within full scale.
  void limit(std::span<StereoSample> buffer);
  void fill(Stream& stream, std::size_t sampleCount);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  /// The limit's gain at the end of the last buffer, from 0 to 1.
  float gain_ = 1;
};

}  // namespace platform
