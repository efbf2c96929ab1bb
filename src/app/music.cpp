/*
 * Starts a looping stream with a five-second fade-in, unless any stream is already playing, even
 * one of another track.
 */
#include "app/music.h"

#include <algorithm>

namespace pelko {

void startMusic(platform::Audio& audio, std::string_view track, float volume,
                std::optional<int> channel) {
  if (std::ranges::any_of(audio.playing(), &platform::Playing::isStream)) return;
  audio.stream(track, {.volume = volume, .loops = true, .fadeIn = 5000ms}, channel);
}

}  // namespace pelko
