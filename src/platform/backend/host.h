#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/device.h"

namespace platform {

/// The machine that the program really runs on. Its version is the kernel's release, and its links
/// open in the desktop's browser without holding up the game.
Device hostDevice();

/// The folder that holds the running program.
std::filesystem::path programDirectory();

/// Where the running program finds its assets: beside it where it was built, and among the shared
/// data once it has been installed under the name `program`.
std::filesystem::path assetsFolder(std::string_view program);

}  // namespace platform
