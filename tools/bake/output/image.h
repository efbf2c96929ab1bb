#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

/// Pixels in rows from the top, each 0xAARRGGBB with its colour multiplied by its alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Draws plain SVG of `width` by `height` points at `scale` pixels to the point. A fractional size
/// is stretched to the next whole point. Throws `Error`.
Image draw(std::string_view svg, double width, double height, int scale);

/// The image at half its width and height, which must be even.
Image halve(const Image& image);

/// Writes straight alpha, and no alpha at all for an opaque image, which the game draws unblended.
void writePng(const Image& image, const std::filesystem::path& file);

}  // namespace bake
