#pragma once

#include <filesystem>
#include <string_view>

#include "app/resources.h"
#include "playtest/recording.h"

// Where the tools and the tests find what this checkout holds and has built.
namespace playtest {

/// The baked assets, which the game that players get finds the same way.
std::filesystem::path assetsFolder();

/// Those assets, read once.
const pelko::Resources& resources();

/// The game that players get, which lies beside those assets.
std::filesystem::path gameProgram();

std::filesystem::path recordingsFolder();

/// "level07-win.txt", for level 7 and the kind "win".
std::filesystem::path recordingName(int level, std::string_view kind);

/// Reads that recording from the recordings' folder.
Recording recordingOf(int level, std::string_view kind);

}  // namespace playtest
