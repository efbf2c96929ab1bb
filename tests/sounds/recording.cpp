#include "sounds/recording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

namespace sounds {
namespace {

constexpr int kRate = 44100;

std::string outputOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot start " + command);
  std::string output;
  std::array<char, 65536> chunk{};
  while (const std::size_t size = std::fread(chunk.data(), 1, chunk.size(), pipe)) {
    output.append(chunk.data(), size);
  }
  if (pclose(pipe) != 0 || output.empty()) throw std::runtime_error("failed: " + command);
  return output;
}

}  // namespace

Recording::Recording(const std::string& name) : path_(PELKO_ASSETS_DIR "/" + name) {
  const std::string bytes = outputOf(fmt::format(
      "ffmpeg -nostdin -v error -i \"{}\" -ac {} -ar {} -f f32le -", path_, kChannels, kRate));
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
  const std::string log = outputOf(
      fmt::format("ffmpeg -nostdin -i \"{}\" -af adelay=400:all=1,apad=pad_dur=0.4,ebur128 "
                  "-f null - 2>&1",
                  path_));
  return std::stod(log.substr(log.rfind(" I:") + 3));
}

std::size_t samplesIn(Seconds length) {
  return static_cast<std::size_t>(length.count() * kRate) * Recording::kChannels;
}

float peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

double energy(std::span<const float> samples) {
  return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

}  // namespace sounds
