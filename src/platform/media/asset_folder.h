#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/time/clock.h"

namespace platform {

/// The read-only folder of pictures, sounds and films. It remembers what it has looked up, and
/// several threads may share one.
class AssetFolder {
 public:
  explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }

  /// The file's path. A missing file is logged the first time that it is asked for.
  std::optional<std::filesystem::path> find(std::string_view name) const;

  /// A picture's natural size: the pixels of its plain file. Zero if it cannot be read.
  Size pictureSize(std::string_view name) const;

  /// How long a sound or film lasts; absent if it cannot be played.
  std::optional<Duration> playingTime(std::string_view name) const;

  /// The names that were asked for in vain.
  std::vector<std::string> missing() const;

 private:
  std::filesystem::path root_;
  mutable std::recursive_mutex mutex_;
  mutable std::map<std::string, bool, std::less<>> exists_;
  mutable std::map<std::string, std::optional<Duration>, std::less<>> playingTimes_;
};

}  // namespace platform
