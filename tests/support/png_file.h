/*
 * Reads a PNG through libpng's simplified API, either its header alone or with the pixels
 * converted to 8-bit RGBA, and throws with libpng's message if a step fails.
 */
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <png.h>

namespace support {

/// A PNG file as libpng reads it.
struct PngFile {
  using Rgba = std::array<std::uint8_t, 4>;

  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<Rgba> pixels;

  const Rgba& at(int x, int y) const { return pixels.at(y * width + x); }
};

enum class PngDepth { kHeader, kPixels };

inline PngFile readPng(const std::filesystem::path& file, PngDepth depth = PngDepth::kPixels) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const auto require = [&](int succeeded) {
    if (!succeeded) throw std::runtime_error(file.string() + ": " + image.message);
  };
  require(png_image_begin_read_from_file(&image, file.c_str()));
  // The alpha flag is taken before the format is overwritten below, which would make every file
  // seem to have alpha.
  PngFile png{.width = int(image.width),
              .height = int(image.height),
              .hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0};
  if (depth == PngDepth::kPixels) {
    image.format = PNG_FORMAT_RGBA;
    png.pixels.resize(image.width * image.height);
    require(png_image_finish_read(&image, nullptr, png.pixels.data(), 0, nullptr));
  }
  // Needed after a header-only read, which leaves libpng's state open; a finished read has freed
  // it already.
  png_image_free(&image);
  return png;
}

}  // namespace support
