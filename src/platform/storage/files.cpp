#include "platform/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::FILE* stream = std::fopen(file.c_str(), "rbe");
  if (!stream) return std::nullopt;

  std::string content;
  std::array<char, 4096> buffer{};
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), stream)) {
    content.append(buffer.data(), count);
  }
  const bool hasFailed = std::ferror(stream) != 0;
  std::fclose(stream);
  if (hasFailed) return std::nullopt;
  return content;
}

bool isMissing(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() == fs::file_type::not_found;
}

FileReplacement::FileReplacement(fs::path file)
    : file_(std::move(file)), temporary_(file_.string() + ".new-XXXXXX") {
  std::error_code ignored;  // If the folder cannot be made, making the file fails and says why.
  fs::create_directories(file_.parent_path(), ignored);
  descriptor_ = mkostemp(temporary_.data(), O_CLOEXEC);
  if (!check(descriptor_ >= 0)) temporary_.clear();
}

FileReplacement::~FileReplacement() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool FileReplacement::append(std::string_view bytes) {
  while (error_.empty() && !bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (check(written > 0)) bytes.remove_prefix(written);
  }
  return error_.empty();
}

bool FileReplacement::commit() {
  if (!error_.empty() || !check(fsync(descriptor_) == 0) ||
      !check(close(std::exchange(descriptor_, -1)) == 0) ||
      !check(std::rename(temporary_.c_str(), file_.c_str()) == 0)) {
    return false;
  }
  temporary_.clear();

  // The new name is on the disk only once its folder is.
  const int folder = open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

bool FileReplacement::check(bool hasSucceeded) {
  if (!hasSucceeded) error_ = std::generic_category().message(errno);
  return hasSucceeded;
}

bool writeFile(const fs::path& file, std::string_view content) {
  FileReplacement replacement(file);
  if (replacement.append(content) && replacement.commit()) return true;
  log("Cannot write {}: {}", file.string(), replacement.error());
  return false;
}

bool setAside(const fs::path& file) {
  fs::path spare;
  std::error_code error;
  int number = 0;
  do {
    spare = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (fs::exists(fs::symlink_status(spare, error)));

  fs::rename(file, spare, error);
  if (error) {
    log("Cannot read {} or set it aside ({}); it is left alone", file.string(), error.message());
  } else {
    log("Cannot read {}; it is kept as {}", file.string(), spare.filename().string());
  }
  return !error;
}

fs::path userDataDirectory(std::string_view application) {
  // By those rules a relative path counts as unset.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;

  const char* home = std::getenv("HOME");
  if (!home || *home == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local" / "share" / application;
}

}  // namespace platform
