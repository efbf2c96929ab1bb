#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/backend/drawing/bitmap.h"
#include "platform/backend/drawing/cache.h"
#include "platform/display/image_suffix.h"
#include "platform/media/asset_folder.h"

namespace platform {

/// Reads the pictures of the assets folder in the resolution that suits the screen.
class PictureFiles {
 public:
  PictureFiles(const AssetFolder& assets, ImageSuffixes suffixes)
      : assets_(assets), suffixes_(suffixes) {}

  /// Empty if the picture is missing or damaged, which is logged once. It holds until the next
  /// one is read.
  const Bitmap& read(const std::string& name, float screenScale);

  /// Forgets what has been read that is larger than a sheet of small pictures, the last one too.
  void dropLarge() { decoded_.dropLarger(kSpareBytes); }

 private:
  /// Only a picture that changes its size, or a sheet of several, is read more than once.
  static constexpr std::size_t kSpareBytes = 2 << 20;

  std::optional<std::filesystem::path> choose(const std::string& name, float screenScale) const;
  Bitmap decode(const std::filesystem::path& file);

  const AssetFolder& assets_;
  ImageSuffixes suffixes_;
  Cache<std::filesystem::path, Bitmap> decoded_;
  std::set<std::filesystem::path> damaged_;
  const Bitmap nothing_;
};

}  // namespace platform
