#include "helperlib/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/storage/files.h"

namespace helper {
namespace {

namespace fs = std::filesystem;

/// Whether the name, with its links followed, still ends in the folder, judged by the path that
/// it resolves to. This is for kernels that cannot resolve a name beneath a folder themselves.
bool resolvesWithinByPath(const fs::path& folder, const fs::path& name) {
  std::error_code error;
  const fs::path root = fs::weakly_canonical(folder, error);
  if (error) return false;
  const fs::path resolved = fs::weakly_canonical(folder / name, error);
  if (error) return false;
  // A link that leads nowhere is left as it stands, and may lead anywhere once its target is made.
  fs::path walked;
  for (const fs::path& part : resolved) {
    walked /= part;
    if (fs::is_symlink(fs::symlink_status(walked, error))) return false;
  }
  return std::ranges::mismatch(root, resolved).in1 == root.end();
}

/// 0 if the name opens beneath the folder, else why not.
int openBeneath(int folder, const fs::path& name, std::uint64_t flags = 0) {
  open_how how{.flags = O_PATH | O_CLOEXEC | flags, .resolve = RESOLVE_BENEATH};
  const auto found = syscall(SYS_openat2, folder, name.c_str(), &how, sizeof how);
  if (found < 0) return errno;
  close(static_cast<int>(found));
  return 0;
}

/// Whether the name, with its links followed, still ends in the folder. The kernel resolves it, so
/// that no link can lead out unseen.
bool resolvesWithin(const fs::path& folder, const fs::path& name) {
  const int base = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  // Nothing stands in a folder that is missing, so no link can lead out of it yet.
  if (base < 0) return errno == ENOENT && resolvesWithinByPath(folder, name);

  int error = openBeneath(base, name);
  if (error == ENOENT) {
    // A missing name is fine, but not a link that leads nowhere.
    fs::path walked;
    for (const fs::path& part : name) {
      walked /= part;
      if (openBeneath(base, walked) != ENOENT) continue;
      if (openBeneath(base, walked, O_NOFOLLOW) != ENOENT) error = ELOOP;
      break;
    }
  }
  close(base);
  if (error == ENOENT) return true;
  // A sandbox that does not know the call may refuse it instead of calling it missing.
  if (error == ENOSYS || error == EPERM) return resolvesWithinByPath(folder, name);
  return error == 0;
}

}  // namespace

std::optional<fs::path> pathWithin(const fs::path& folder, std::string_view name) {
  // The system would read the name only up to a zero byte, and that is not the name checked here.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path path = fs::path(name).lexically_normal();
  if (path.is_absolute() || !path.has_filename() || path == "." || *path.begin() == ".." ||
      !resolvesWithin(folder, path)) {
    return std::nullopt;
  }
  return folder / path;
}

std::optional<fs::path> writablePathWithin(const fs::path& folder, std::string_view name) {
  auto file = pathWithin(folder, name);
  // Renaming a new version over the file would take no notice of its protection.
  if (file && !platform::isMissing(*file) && access(file->c_str(), W_OK) != 0) return std::nullopt;
  return file;
}

}  // namespace helper
