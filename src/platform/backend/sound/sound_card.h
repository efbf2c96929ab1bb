#pragma once

#include <cstdint>
#include <thread>

#include "platform/backend/sound/mixer.h"

namespace platform {

/// The system's sound output. A machine that has none is logged, and the game runs silently.
class SoundCard {
 public:
  SoundCard();
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  /// Null without a device.
  Speaker* speaker() { return device_ != 0 ? &mixer_ : nullptr; }

  /// Holds every sound where it is.
  void setPaused(bool isPaused) const;

 private:
  Mixer mixer_;
  std::uint32_t device_ = 0;
  std::jthread decoder_;
};

}  // namespace platform
