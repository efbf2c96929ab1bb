#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// Random numbers that a seed repeats on every machine.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high) {
    // The standard distributions are not the same in every standard library.
    return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
