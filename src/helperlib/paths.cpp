#include "helperlib/paths.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <deque>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace helper {
namespace {

namespace fs = std::filesystem;
using platform::Descriptor;

/// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

fs::path parentOf(const fs::path& name) {
  return name.has_parent_path() ? name.parent_path() : fs::path(".");
}

/// The text of the link `name` in the folder; absent if no link stands there.
std::optional<std::string> linkTarget(int folder, const std::string& name) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
  if (length < 0) return std::nullopt;
  target.resize(length);
  return target;
}

/// What the kernel's resolving beneath a folder does, for kernels that cannot: every part is looked
/// up in the folder held open before it, a link is followed only by reading it here, and ".." goes
/// back to the folder held before, so that no rename meanwhile can lead out.
Descriptor walkBeneath(int root, const fs::path& name, int flags) {
  std::vector<Descriptor> held;
  std::deque<std::string> parts;
  for (const fs::path& part : name) parts.push_back(part.string());
  int links = 0;
  while (!parts.empty()) {
    const int here = held.empty() ? root : held.back().get();
    const std::string part = std::move(parts.front());
    parts.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (held.empty()) return Descriptor::failed(EXDEV);
      held.pop_back();
      continue;
    }
    if (part == "/") return Descriptor::failed(EXDEV);

    if (const auto target = linkTarget(here, part)) {
      const fs::path followed(*target);
      if (++links > kMostLinks) return Descriptor::failed(ELOOP);
      if (followed.is_absolute()) return Descriptor::failed(EXDEV);
      std::vector<std::string> inner;
      for (const fs::path& innerPart : followed) inner.push_back(innerPart.string());
      parts.insert(parts.begin(), inner.begin(), inner.end());
      continue;
    }
    // Should a link have been renamed into its place since it was read, these fail.
    if (parts.empty()) return Descriptor::opened(openat(here, part.c_str(), flags | O_NOFOLLOW));
    held.push_back(Descriptor::opened(
        openat(here, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
    if (!held.back()) return Descriptor::failed(held.back().error());
  }
  return Descriptor::opened(openat(held.empty() ? root : held.back().get(), ".", flags));
}

/// Opens the name beneath the folder `root`, with its links followed only as long as they stay
/// beneath it. It fails with EXDEV where the name leads out.
Descriptor openBeneath(int root, const fs::path& name, int flags) {
  flags |= O_CLOEXEC;
  open_how how{.flags = static_cast<std::uint64_t>(flags),
               .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
  Descriptor found = Descriptor::opened(syscall(SYS_openat2, root, name.c_str(), &how, sizeof how));
  // A sandbox that does not know the call may refuse it instead of calling it missing.
  if (found.error() == ENOSYS || found.error() == EPERM) return walkBeneath(root, name, flags);
  return found;
}

Descriptor openFolder(const fs::path& folder) {
  return Descriptor::opened(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

/// The folder `name` beneath `root`, open for reading, made with any folders that lead to it if
/// need be. Each is made in the folder opened before it.
Descriptor makeFoldersBeneath(int root, const fs::path& name) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY;
  Descriptor folder = openBeneath(root, name, kFlags);
  if (folder.error() != ENOENT) return folder;

  folder = openBeneath(root, ".", kFlags);
  fs::path walked;
  for (const fs::path& part : name) {
    walked /= part;
    Descriptor next = openBeneath(root, walked, kFlags);
    if (next.error() == ENOENT) {
      mkdirat(folder.get(), part.c_str(), 0777);
      next = openBeneath(root, walked, kFlags);
    }
    if (!next) return next;
    folder = std::move(next);
  }
  return folder;
}

}  // namespace

std::optional<fs::path> nameWithin(std::string_view name) {
  // The system would read the name only up to a zero byte, and that is not the name checked here.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  fs::path path = fs::path(name).lexically_normal();
  if (path.is_absolute() || !path.has_filename() || path == "." || *path.begin() == "..") {
    return std::nullopt;
  }
  return path;
}

Descriptor openWithin(const fs::path& folder, std::string_view name) {
  const auto path = nameWithin(name);
  if (!path) return Descriptor::failed(EINVAL);
  const Descriptor root = openFolder(folder);
  if (!root) return Descriptor::failed(root.error());
  // Without waiting, for a pipe under the name would wait for a writer.
  return openBeneath(root.get(), *path, O_RDONLY | O_NONBLOCK);
}

std::optional<Entry> entryWithin(const fs::path& folder, std::string_view name) {
  const auto path = nameWithin(name);
  if (!path) return std::nullopt;
  const Descriptor root = openFolder(folder);
  if (!root) return std::nullopt;
  Descriptor parent = openBeneath(root.get(), parentOf(*path), O_RDONLY | O_DIRECTORY);
  if (!parent) return std::nullopt;
  return Entry{std::move(parent), path->filename().string()};
}

std::optional<Entry> placeWithin(const fs::path& folder, std::string_view name) {
  auto path = nameWithin(name);
  if (!path) return std::nullopt;
  std::error_code error;
  fs::create_directories(folder, error);
  const Descriptor root = openFolder(folder);
  if (!root) return std::nullopt;

  for (int links = 0; links <= kMostLinks; ++links) {
    Descriptor parent = makeFoldersBeneath(root.get(), parentOf(*path));
    std::string last = path->filename().string();
    if (!parent || last.empty() || last == "." || last == "..") return std::nullopt;
    if (const auto target = linkTarget(parent.get(), last)) {
      // A save replaces the file that the link leads to, and the link stays. The target is joined
      // on, not tidied, so that the system resolves a ".." in it where the link really lies.
      if (fs::path(*target).is_absolute()) return std::nullopt;
      *path = parentOf(*path) / *target;
      continue;
    }
    // Renaming a new version over the file would take no notice of its protection.
    if (faccessat(parent.get(), last.c_str(), W_OK, 0) != 0 && errno != ENOENT) {
      return std::nullopt;
    }
    return Entry{std::move(parent), std::move(last)};
  }
  return std::nullopt;
}

}  // namespace helper
