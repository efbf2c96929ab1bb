#pragma once

#include <span>
#include <string_view>

namespace platform {

/// From this many pixels to the point, a picture is read from the file that has the suffix before
/// its extension, where there is one.
struct ImageSuffix {
  std::string_view suffix;
  float fromScale = 1;
};

/// Ordered from the lowest scale up. The table must outlive whoever is given it.
using ImageSuffixes = std::span<const ImageSuffix>;

}  // namespace platform
