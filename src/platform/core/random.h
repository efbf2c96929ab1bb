#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// Random numbers that a seed repeats on every machine.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// A whole number from `low` to `high`, both included; `low` if the range is empty.
  int between(int low, int high) {
    // Drawn even when there is no choice, so that the numbers after it stay the same.
    const auto draw = static_cast<std::uint32_t>(engine_());
    if (high <= low) return low;
    // The standard distributions are not the same in every standard library. Unsigned, the span
    // of every range fits, and only the whole range wraps to 0.
    const std::uint32_t span =
        static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1;
    return static_cast<int>(static_cast<std::uint32_t>(low) + (span == 0 ? draw : draw % span));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
