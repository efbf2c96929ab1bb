/*
 * Opens an SDL device whose callback pulls sound from the mixer, while a second thread keeps the
 * mixer's streams decoded. Without a device neither runs.
 */
#include "platform/backend/sound/sound_card.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Less than a frame of the game, so a sound is heard with the picture that it belongs to.
constexpr int kBufferSamples = 1024;
constexpr auto kDecodingInterval = 50ms;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->mix(
      {reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
}

}  // namespace

SoundCard::SoundCard() {
  const SDL_AudioSpec format = {.freq = kSampleRate,
                                .format = AUDIO_F32SYS,
                                .channels = 2,
                                .samples = kBufferSamples,
                                .callback = fillBuffer,
                                .userdata = &mixer_};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // The last 0 allows no change of format, so SDL converts for the hardware and the callback can
    // treat its bytes as StereoSample.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }
  if (device_ == 0) {
    log("There is no sound device, so the game runs silently: {}", SDL_GetError());
    return;
  }
  decoder_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      mixer_.decodeAhead();
      std::this_thread::sleep_for(kDecodingInterval);
    }
  });
  // SDL opens a device paused.
  setPaused(false);
}

SoundCard::~SoundCard() {
  // The callback uses mixer_, so the device must close before the members go. The decoding thread
  // is joined before the mixer is destroyed, as decoder_ is declared after it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::setPaused(bool isPaused) const {
  if (device_ != 0) SDL_PauseAudioDevice(device_, isPaused);
}

}  // namespace platform
