#pragma once

#include <filesystem>
#include <memory>

#include "platform/time/clock.h"

namespace platform {

/// Channels are numbered from 1.
inline constexpr int kChannelCount = 32;

struct Playback {
  /// The channel's volume, from 0 to 1.
  float volume = 1;
  bool loops = false;
  Duration fadeIn{};

  /// How far into the sound it starts. A loop goes back to the very beginning.
  Duration startAt{};
};

/// A short sound, decoded. Only the speaker that made it knows what is inside.
struct Samples;

/// Makes the channels audible. Starting a sound on a channel replaces what it held. A file that
/// cannot be decoded is logged and stays silent.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Null if the file cannot be decoded.
  virtual std::shared_ptr<const Samples> decode(const std::filesystem::path& file) = 0;

  virtual void play(int channel, std::shared_ptr<const Samples> samples, Playback playback) = 0;

  /// Decodes the file as it plays.
  virtual void stream(int channel, const std::filesystem::path& file, Playback playback) = 0;

  virtual void stop(int channel) = 0;
};

}  // namespace platform
