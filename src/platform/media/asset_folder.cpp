/*
 * Looks up files under a root folder and remembers the answers, failures included, so a file that
 * appears later stays missing for this object. Playing times go through find first and have a map
 * of their own, while a picture's header is read anew on each call. The mutex guards both maps.
 */
#include "platform/media/asset_folder.h"

#include <array>
#include <fstream>

#include "platform/core/log.h"
#include "platform/media/playing_time.h"

namespace platform {

std::optional<std::filesystem::path> AssetFolder::find(std::string_view name) const {
  const std::scoped_lock lock(mutex_);
  auto known = exists_.find(name);
  if (known == exists_.end()) {
    // With an error code, a failed check gives false instead of throwing.
    std::error_code error;
    known = exists_.emplace(name, std::filesystem::is_regular_file(root_ / name, error)).first;
    if (!known->second) log("The asset {} is missing", name);
  }
  if (!known->second) return std::nullopt;
  return root_ / name;
}

Size AssetFolder::pictureSize(std::string_view name) const {
  const auto path = find(name);
  if (!path) return {};

  // A PNG file gives its width and height, highest byte first, in bytes 16 to 23.
  std::array<unsigned char, 24> header{};
  std::ifstream file(*path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  const auto numberAt = [&](std::size_t start) {
    float number = 0;
    // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    for (std::size_t i = start; i < start + 4; ++i) number = number * 256 + header[i];
    return number;
  };
  return {numberAt(16), numberAt(20)};
}

std::optional<Duration> AssetFolder::playingTime(std::string_view name) const {
  // Held while the file is probed, so two threads do not both probe it. find locks again on the
  // same thread, which needs the recursive mutex.
  const std::scoped_lock lock(mutex_);
  if (const auto known = playingTimes_.find(name); known != playingTimes_.end()) {
    return known->second;
  }
  const auto path = find(name);
  const auto time = path ? probePlayingTime(*path) : std::nullopt;
  if (path && !time) log("The asset {} cannot be played", name);
  playingTimes_.emplace(name, time);
  return time;
}

std::vector<std::string> AssetFolder::missing() const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, exists] : exists_) {
    if (!exists) names.push_back(name);
  }
  return names;
}

}  // namespace platform
