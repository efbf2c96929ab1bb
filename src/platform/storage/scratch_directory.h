#pragma once

#include <filesystem>

namespace platform {

/// A new, empty folder that is deleted with this object. It lies in memory where the system offers
/// that, because flushing every save to a disk would slow a search of many games to a crawl.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
