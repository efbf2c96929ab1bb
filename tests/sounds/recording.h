#pragma once

#include <chrono>
#include <span>
#include <string>
#include <vector>

namespace sounds {

using Seconds = std::chrono::duration<double>;

/// A baked sound, decoded and measured by the `ffmpeg` program.
class Recording {
 public:
  static constexpr int kChannels = 2;

  /// Decodes the asset `name`. Throws if it is not there or cannot be decoded.
  explicit Recording(const std::string& name);

  /// Left and right in turn; full scale is 1.
  std::span<const float> samples() const { return samples_; }
  std::span<const float> first(Seconds length) const;
  std::span<const float> last(Seconds length) const;
  Seconds length() const;

  /// The integrated loudness of EBU R 128, in LUFS.
  double loudness() const;

 private:
  std::string path_;
  std::vector<float> samples_;
};

/// The number of samples, of both channels together, that play in `length`.
std::size_t samplesIn(Seconds length);

float peak(std::span<const float> samples);
double energy(std::span<const float> samples);

}  // namespace sounds
