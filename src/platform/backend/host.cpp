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

std::filesystem::path assetsFolder(const std::filesystem::path& installed) {
  using std::filesystem::is_directory;
  auto built = programDirectory() / "assets";
  if (installed.empty() || is_directory(built)) return built;
  const auto elsewhere = (programDirectory() / installed).lexically_normal();
  return is_directory(elsewhere) ? elsewhere : built;
}

}  // namespace platform
