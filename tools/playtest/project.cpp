/*
 * Finds the assets and the game through the platform's own lookup, and the recordings through the
 * source path fixed at build time.
 */
#include "playtest/project.h"

#include <fmt/core.h>

#include "app/config.h"
#include "platform/backend/host.h"

namespace playtest {

namespace fs = std::filesystem;

fs::path assetsFolder() {
  return platform::assetsFolder();
}

const pelko::Resources& resources() {
  static const pelko::Resources kResources(assetsFolder());
  return kResources;
}

fs::path gameProgram() {
  // Links are resolved first, so the parent is that of the real folder. Throws if the folder does
  // not exist.
  return fs::canonical(assetsFolder()).parent_path() / pelko::kProgramName;
}

fs::path recordingsFolder() {
  return fs::path(PELKO_SOURCE_DIR) / "tests" / "recordings";
}

fs::path recordingName(int level, std::string_view kind) {
  return fmt::format("level{:02}-{}.txt", level, kind);
}

Recording recordingOf(int level, std::string_view kind) {
  return readRecording(recordingsFolder() / recordingName(level, kind));
}

}  // namespace playtest
