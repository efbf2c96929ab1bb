#pragma once

#include <filesystem>
#include <optional>

#include "platform/time/clock.h"

namespace platform {

/// How long a sound or a film lasts; absent if the file is neither. The backend's decoder says.
std::optional<Duration> probePlayingTime(const std::filesystem::path& file);

}  // namespace platform
