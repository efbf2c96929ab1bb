#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/time/clock.h"

namespace platform {

inline constexpr int kSampleRate = 44100;

/// Full scale is from -1 to 1.
struct StereoSample {
  float left = 0;
  float right = 0;
};

/// Decodes the sound of any media file to stereo at `kSampleRate`. The silence that an encoder adds
/// at both ends is left out, so that a tune joins up with its own beginning.
class SoundDecoder {
 public:
  /// A file without sound is logged, and reads as one that has ended.
  explicit SoundDecoder(const std::filesystem::path& file, Duration startAt = {});
  ~SoundDecoder();

  /// Appends the next few milliseconds, or returns false at the end.
  bool readInto(std::vector<StereoSample>& samples);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace platform
