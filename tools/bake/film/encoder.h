#pragma once

#include <filesystem>
#include <functional>

#include "bake/output/image.h"

namespace bake {

/// A film that is drawn as it is encoded. All of its frames have one size.
struct Footage {
  int frameCount = 0;
  double fps = 0;
  /// Called from several threads at once, with frame numbers from 0.
  std::function<Image(int)> drawFrame;
  /// Cut or padded with silence to the length of the frames.
  std::filesystem::path sound;
};

/// Has ffmpeg make a .mov file with H.264 video and AAC sound. Throws `Error`.
void encode(const Footage& footage, const std::filesystem::path& file);

}  // namespace bake
