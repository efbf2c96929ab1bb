#include "helperlib/paths.h"

#include <unistd.h>

#include "platform/storage/files.h"

namespace helper {

namespace fs = std::filesystem;

std::optional<fs::path> pathWithin(const fs::path& folder, std::string_view name) {
  // The system would read the name only up to a zero byte, and that is not the name checked here.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path path = fs::path(name).lexically_normal();
  if (path.is_absolute() || !path.has_filename() || path == "." || *path.begin() == "..") {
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
