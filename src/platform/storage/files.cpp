#include "platform/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/storage/descriptor.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file, std::size_t mostBytes) {
  // Opened without waiting, so that a pipe under the name cannot hold up the reader; it is then
  // refused as no regular file, as a folder is.
  const Descriptor opened =
      Descriptor::opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!opened) return std::nullopt;
  return readFile(opened.get(), mostBytes);
}

bool isRegularFile(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readFile(int descriptor, std::size_t mostBytes) {
  if (!isRegularFile(descriptor)) return std::nullopt;

  std::string content;
  std::array<char, 4096> buffer{};
  // One byte beyond the bound is read, which tells a longer file from one of just that length.
  while (content.size() <= mostBytes) {
    const std::size_t wanted = std::min(buffer.size() - 1, mostBytes - content.size()) + 1;
    const ssize_t count = read(descriptor, buffer.data(), wanted);
    if (count == 0) break;
    if (count > 0) {
      content.append(buffer.data(), count);
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return content;
}

bool isMissing(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() == fs::file_type::not_found;
}

namespace {

/// The longest file name that Linux file systems take.
constexpr std::size_t kLongestName = NAME_MAX;
constexpr std::string_view kTemporaryMark = ".new-";
/// Marks a name that had to be shortened; no whole name ends in it, so the two kinds never meet.
constexpr std::string_view kShortenedMark = ".new~";
constexpr std::size_t kHashDigits = 16;
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
/// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

/// FNV-1a: stable across builds, so a later run finds what an earlier one left.
std::uint64_t hashOf(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  return hash;
}

/// What every temporary name for this file starts with; six random letters follow. It is the name
/// itself and a mark while that fits. A longer name is cut, and the hash of the whole name tells
/// apart two names that are cut to the same start.
std::string temporaryStem(const std::string& name) {
  if (name.size() + kTemporaryMark.size() + kRandomLetters <= kLongestName) {
    return name + std::string(kTemporaryMark);
  }
  std::size_t kept = kLongestName - kShortenedMark.size() - kHashDigits - 1 - kRandomLetters;
  // Cut between whole characters, so that the shortened name still reads.
  while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  return fmt::format("{}{}{:016x}-", name.substr(0, kept), kShortenedMark, hashOf(name));
}

bool isTemporary(std::string_view entry, std::string_view stem) {
  return entry.size() == stem.size() + kRandomLetters && entry.starts_with(stem) &&
         entry.substr(stem.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

std::string randomLetters() {
  thread_local std::mt19937 generator(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string letters(kRandomLetters, ' ');
  for (char& letter : letters) letter = kLetters[pick(generator)];
  return letters;
}

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool isSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// The file that a save replaces: the one at the end of any symbolic links, so that they stay.
fs::path linkedFile(fs::path file, std::error_code& error) {
  for (int links = 0; fs::is_symlink(fs::symlink_status(file, error)); ++links) {
    if (links == kMostLinks) {
      error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return file;
    }
    const fs::path target = fs::read_symlink(file, error);
    if (error) return file;
    file = folderOf(file) / target;
  }
  // A file that does not exist yet is no error: it is made.
  if (error == std::errc::no_such_file_or_directory) error.clear();
  return file;
}

/// A replacement holds a lock on its temporary file for as long as it lives, and the system drops
/// the lock when the process dies. So a file that can be locked was left behind, and one that
/// cannot belongs to a save still under way, here or in another process.
void removeLeftoversIn(int folder, const std::string& stem) {
  struct Closer {
    void operator()(DIR* listing) const { closedir(listing); }
  };
  // The listing reads from a descriptor of its own, which it closes.
  const int own = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const std::unique_ptr<DIR, Closer> listing(own >= 0 ? fdopendir(own) : nullptr);
  if (!listing) {
    if (own >= 0) close(own);
    return;
  }
  while (const dirent* entry = readdir(listing.get())) {
    if (!isTemporary(entry->d_name, stem)) continue;
    const int descriptor =
        openat(folder, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && fstat(descriptor, &opened) == 0 &&
        S_ISREG(opened.st_mode) &&
        fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        isSameFile(opened, named)) {
      unlinkat(folder, entry->d_name, 0);
    }
    close(descriptor);
  }
}

void removeLeftoversIn(const fs::path& folder, const std::string& stem) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  removeLeftoversIn(descriptor, stem);
  close(descriptor);
}

}  // namespace

void removeLeftovers(const fs::path& file) {
  removeLeftoversIn(folderOf(file), temporaryStem(file.filename().string()));
  std::error_code error;
  const fs::path linked = linkedFile(file, error);
  if (!error && linked != file) {
    removeLeftoversIn(folderOf(linked), temporaryStem(linked.filename().string()));
  }
}

FileReplacement::FileReplacement(fs::path file) {
  std::error_code error;
  file = linkedFile(file, error);
  if (error) {
    error_ = error.message();
    return;
  }
  // The folder's own failure is the cause; the file's would only say that the folder is missing.
  if (!fs::create_directories(folderOf(file), error) && error) {
    error_ = error.message();
    return;
  }
  folder_ = open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  name_ = file.filename().string();
  if (check(folder_ >= 0)) start();
}

FileReplacement::FileReplacement(int folder, std::string name) : name_(std::move(name)) {
  if (name_.empty() || name_ == "." || name_ == ".." ||
      name_.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
    error_ = std::generic_category().message(EINVAL);
    return;
  }
  folder_ = fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (check(folder_ >= 0)) start();
}

void FileReplacement::start() {
  const std::string stem = temporaryStem(name_);
  removeLeftoversIn(folder_, stem);

  while (true) {
    temporary_ = stem + randomLetters();
    descriptor_ = openat(folder_, temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ < 0 && errno == EEXIST) continue;
    if (!check(descriptor_ >= 0)) {
      temporary_.clear();
      return;
    }
    // Another save may have taken this file for a leftover before it was locked; then it is gone.
    struct stat opened {};
    struct stat named {};
    if (!check(flock(descriptor_, LOCK_EX) == 0 && fstat(descriptor_, &opened) == 0)) return;
    if (fstatat(folder_, temporary_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        isSameFile(opened, named)) {
      break;
    }
    close(std::exchange(descriptor_, -1));
  }

  // The new version keeps the old one's permissions. Where the file system cannot keep them, the
  // save still goes ahead: losing progress would be worse.
  struct stat old {};
  if (fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
    fchmod(descriptor_, old.st_mode & 07777);
  }
}

FileReplacement::~FileReplacement() {
  // Unlinked while still locked, so that nobody else takes it for a leftover in between.
  if (!temporary_.empty() && descriptor_ >= 0) unlinkat(folder_, temporary_.c_str(), 0);
  if (descriptor_ >= 0) close(descriptor_);
  if (folder_ >= 0) close(folder_);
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
  // The lock is held until the temporary name is gone, so no other save removes it on the way.
  if (!error_.empty() || !check(fsync(descriptor_) == 0) ||
      !check(renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) == 0)) {
    return false;
  }
  temporary_.clear();
  close(std::exchange(descriptor_, -1));

  // The new name is on the disk only once its folder is.
  fsync(folder_);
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

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  if (!fs::create_directories(folder, error) && error) {
    error_ = error.message();
    return;
  }
  // The lock is on the folder itself. A lock file in it could be removed, swapped for a folder or a
  // link, or made read-only while a copy runs, and the next copy would then lock a file of its own
  // or none at all. Whatever took the folder's place would take the saves' place with it, and a
  // folder takes a lock when it is open for reading alone. Nothing is made in it, so a copy that is
  // kept out touches nothing.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  isTaken_ = errno == EWOULDBLOCK;
  error_ = std::generic_category().message(errno);
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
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
