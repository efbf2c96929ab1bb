#pragma once

#include <filesystem>

#include "platform/display/fonts.h"
#include "platform/media/asset_folder.h"
#include "shapes/shape_set.h"

namespace pelko {

/// What the game reads from its assets folder and never changes. Games on several threads may
/// share one.
struct Resources {
  /// Throws if the folder does not hold the game's assets.
  explicit Resources(const std::filesystem::path& folder);

  platform::AssetFolder assets;
  platform::Fonts fonts;
  ShapeSet formas;
  ShapeSet formas_guiss;
};

}  // namespace pelko
