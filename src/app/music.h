#pragma once

#include <optional>
#include <string_view>

#include "app/vocabulary.h"

namespace pelko {

inline constexpr float kFullVolume = 1;

/// For music under a level's effects, and for music that a switch brings back.
inline constexpr float kBackgroundVolume = 0.3F;

/// Loops a tune with a slow fade-in, unless one is playing already.
void startMusic(platform::Audio& audio, std::string_view track, float volume,
                std::optional<int> channel = {});

}  // namespace pelko
