/*
 * Decodes an asset into interleaved float samples through an ffmpeg process and measures them. The
 * constructor decodes once; the parts handed out afterwards are views into that buffer, so they
 * must not outlive the recording. Loudness instead runs ffmpeg again on the stored path, so the
 * file must still be there.
 */
#include "sounds/recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/host.h"
#include "platform/core/process.h"

namespace sounds {
namespace {

constexpr int kRate = 44100;

/// Throws if the program fails or says nothing.
std::string outputOf(const std::vector<std::string>& command, platform::Pipes pipes) {
  platform::Process program(command, pipes);
  // Read to the end before waiting, since a child blocked on a full pipe would never exit.
  std::string output = program.channel().readAll();
  if (program.wait() != 0 || output.empty()) throw std::runtime_error("failed: " + command.back());
  return output;
}

}  // namespace

Recording::Recording(const std::string& name) : path_(platform::assetsFolder() / name) {
  const std::string bytes =
      outputOf({"ffmpeg", "-nostdin", "-v", "error", "-i", path_, "-ac", std::to_string(kChannels),
                "-ar", std::to_string(kRate), "-f", "f32le", "-"},
               {.output = true});
  samples_.resize(bytes.size() / sizeof(float));
  std::memcpy(samples_.data(), bytes.data(), samples_.size() * sizeof(float));
}

std::span<const float> Recording::first(Seconds length) const {
  return samples().first(std::min(samplesIn(length), samples_.size()));
}

std::span<const float> Recording::last(Seconds length) const {
  return samples().last(std::min(samplesIn(length), samples_.size()));
}

Seconds Recording::length() const {
  return Seconds(static_cast<double>(samples_.size()) / (kChannels * kRate));
}

double Recording::loudness() const {
  // The meter listens in blocks of 400 ms, so a shorter sound needs silence around it.
  const std::string log = outputOf({"ffmpeg", "-nostdin", "-i", path_, "-af",
                                    "adelay=400:all=1,apad=pad_dur=0.4,ebur128", "-f", "null", "-"},
                                   {.errors = true});
  // The filter logs running values and then a summary, so the last match covers the whole sound.
  return std::stod(log.substr(log.rfind(" I:") + 3));
}

std::size_t samplesIn(Seconds length) {
  // Cut to whole frames before the channels are counted, so that no left and right pair is split:
  // 15 ms is 661.5 frames, so 661, or 1322 samples.
  return static_cast<std::size_t>(length.count() * kRate) * Recording::kChannels;
}

float peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Needs at least one sample. From -0.4 to 0.3 the peak is 0.4.
  return std::max(-lowest, highest);
}

double energy(std::span<const float> samples) {
  return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

}  // namespace sounds
