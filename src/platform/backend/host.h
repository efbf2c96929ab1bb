#pragma once

#include <filesystem>

#include "platform/core/device.h"

namespace platform {

/// The machine that the program really runs on. Its version is the kernel's release, and its links
/// open in the desktop's browser without holding up the game.
Device hostDevice();

/// The folder that holds the running program.
std::filesystem::path programDirectory();

/// Where the running program finds its assets: beside it where it was built, or else at
/// `installed`, which leads from the program's folder to where an installation keeps them.
std::filesystem::path assetsFolder(const std::filesystem::path& installed = {});

}  // namespace platform
