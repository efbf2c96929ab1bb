#include "platform/backend/host.h"

#include <stdexcept>
#include <string>

#include <sys/utsname.h>

#include "platform/core/log.h"
#include "platform/core/process.h"

namespace platform {
namespace {

void openLink(const std::string& url) {
  // No shell sees the link, but the opener itself would take this for an option.
  if (url.empty() || url.starts_with('-')) return log("Not opening the link \"{}\"", url);
  try {
    // The opener may live for as long as the browser, which may outlive the game.
    Process({"xdg-open", url}).release();
  } catch (const std::runtime_error& error) {
    log("Cannot open {}: {}", url, error.what());
  }
}

}  // namespace

Device hostDevice() {
  utsname system{};
  uname(&system);
  return {.systemVersion = system.release, .linkOpener = openLink};
}

std::filesystem::path programDirectory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path assetsFolder(std::string_view program) {
  using std::filesystem::is_directory;
  const auto built = programDirectory() / "assets";
  const auto installed = programDirectory().parent_path() / "share" / program / "assets";
  return !is_directory(built) && is_directory(installed) ? installed : built;
}

}  // namespace platform
