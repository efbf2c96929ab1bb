#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/display/fonts.h"
#include "platform/display/image_suffix.h"
#include "platform/display/node.h"
#include "platform/media/asset_folder.h"

namespace platform {

/// A drawn frame, row by row from the top.
struct Snapshot {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Color at(int x, int y) const { return pixels.at(y * width + x); }

  /// A failure is logged.
  bool savePng(const std::filesystem::path& file) const;
};

/// Draws without a window, exactly as a window does that has no graphics card.
class OffscreenDisplay {
 public:
  /// The assets and fonts must outlive the display. Without suffixes only plain files are read.
  OffscreenDisplay(const AssetFolder& assets, const Fonts& fonts, int pixelWidth, int pixelHeight,
                   ImageSuffixes suffixes = {});
  ~OffscreenDisplay();

  /// Draws the root on black, with `view`, in the root's own coordinates, stretched over the
  /// pixels.
  void draw(const Node& root, Rect view);

  Snapshot snapshot() const;

  /// In bytes.
  std::size_t textureMemoryUsed() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
