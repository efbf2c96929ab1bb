#pragma once

#include <filesystem>

#include "platform/core/device.h"

namespace platform {

/// The machine that the program really runs on. Its version is the kernel's release, and its links
/// open in the desktop's browser without holding up the game.
Device hostDevice();

/// The folder that holds the running program.
std::filesystem::path programDirectory();

}  // namespace platform
