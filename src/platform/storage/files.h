#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file's whole content; absent if it is missing or cannot be read. Of a file longer than
/// `mostBytes`, only the first `mostBytes` + 1 bytes are read: enough to tell that it is too long,
/// without holding all of it.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::size_t mostBytes = SIZE_MAX);

/// Whether an open file is a regular one: not a folder, a pipe or a device, which a reader could
/// not take as a file's content or would wait on.
bool isRegularFile(int descriptor);

/// The rest of an open file's content, from where it stands, bounded as above; absent if it is not
/// a regular file or cannot be read. Nothing is looked up by name, so it is the file that was
/// opened.
std::optional<std::string> readFile(int descriptor, std::size_t mostBytes = SIZE_MAX);

/// Whether nothing at all stands under this name. A file that cannot be read is not missing, and
/// must not be taken for a fresh start.
bool isMissing(const std::filesystem::path& file);

/// A new version of a file, which replaces the old one whole or not at all, even if the process is
/// killed or the power fails. Dropped without a commit, it leaves no trace. A symbolic link stays,
/// and the file that it points to is replaced. The new version keeps the old one's permissions; a
/// new file gets the usual ones. Any name that the system takes can be replaced.
class FileReplacement {
 public:
  /// Makes the file's folder if need be, and removes what earlier replacements of this file left
  /// behind when they were killed.
  explicit FileReplacement(std::filesystem::path file);

  /// The file `name` in an open folder, which the replacement holds open for itself: the folder is
  /// never looked up by its path again, so a folder or link renamed into its place meanwhile cannot
  /// lead the save elsewhere. The name is one part, with no slash, and a link under it is itself
  /// replaced, not followed. The folder must be open for reading for the save to reach the disk.
  FileReplacement(int folder, std::string name);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  /// Both return false once anything has failed.
  bool append(std::string_view bytes);
  bool commit();

  /// Why it failed; empty while all is well.
  const std::string& error() const { return error_; }

 private:
  bool check(bool hasSucceeded);
  void start();

  int folder_ = -1;
  std::string name_;
  std::string temporary_;
  int descriptor_ = -1;
  std::string error_;
};

/// Removes what replacements of this file left behind when they were killed, beside the name and
/// beside the file that it links to. A replacement still under way, and anything else, stays.
void removeLeftovers(const std::filesystem::path& file);

/// Replaces the file's content whole or not at all. A failure is logged.
bool writeFile(const std::filesystem::path& file, std::string_view content);

/// Gives a damaged file a name of its own, so that nothing is written over it. Logs the outcome.
bool setAside(const std::filesystem::path& file);

/// Keeps other processes out of a folder for as long as it lives, by a lock on the folder itself.
/// The system drops the lock when its holder dies, so a crash never locks anybody out.
class FolderLock {
 public:
  /// Makes the folder if need be. Never waits for another holder.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool isHeld() const { return error_.empty(); }

  /// Why it is not held; empty while it is.
  const std::string& error() const { return error_; }

  /// Whether another process holds it.
  bool isTaken() const { return isTaken_; }

 private:
  int descriptor_ = -1;
  bool isTaken_ = false;
  std::string error_;
};

/// Where a program of this name keeps the user's data, by the XDG rules.
std::filesystem::path userDataDirectory(std::string_view application);

}  // namespace platform
