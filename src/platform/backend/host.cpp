#include "platform/backend/host.h"

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace platform {
namespace {

void openLink(std::string url) {
  // No shell sees the link, but the opener itself would take this for an option.
  if (url.empty() || url.starts_with('-')) return log("Not opening the link \"{}\"", url);

  std::string opener = "xdg-open";
  const std::array<char*, 3> arguments = {opener.data(), url.data(), nullptr};
  pid_t child = 0;
  if (const int error =
          posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    return log("Cannot open {}: {}: {}", url, opener, std::generic_category().message(error));
  }
  // The opener may live for as long as the browser, which may outlive the game.
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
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

}  // namespace platform
