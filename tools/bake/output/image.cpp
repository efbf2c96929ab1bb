/*
 * Turns SVG into pixels, shrinks them and stores them as PNG. `draw` and `halve` work on colours
 * multiplied by their alpha, the form that cairo draws in, and `writePng` divides the alpha out
 * again just before encoding. Memory of the C libraries is held in `Owned`, so it is freed when an
 * `Error` is thrown as well.
 */
#include "bake/output/image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include "bake/error.h"
#include "bake/output/files.h"
#include "bake/output/glib_error.h"

namespace bake {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::vector<std::uint8_t> straightChannels(const Image& image, bool withAlpha) {
  std::vector<std::uint8_t> channels(image.pixels.size() * (withAlpha ? 4 : 3));
  std::uint8_t* next = channels.data();
  for (const std::uint32_t pixel : image.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    const auto straight = [&](int shift) {
      const std::uint32_t channel = (pixel >> shift) & 0xff;
      // Alpha 0 would divide by zero, and 0xff changes nothing. Otherwise the division is rounded:
      // channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      if (alpha == 0 || alpha == 0xff) return channel;
      return std::min(0xffU, (channel * 0xff + alpha / 2) / alpha);
    };
    *next++ = straight(16);
    *next++ = straight(8);
    *next++ = straight(0);
    if (withAlpha) *next++ = alpha;
  }
  return channels;
}

}  // namespace

Image draw(std::string_view svg, double width, double height, int scale) {
  GError* error = nullptr;
  const Owned<RsvgHandle> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      [](RsvgHandle* handle) { g_object_unref(handle); });
  if (!drawing) fail(error);

  // A width of 10.5 at scale 4 gives 4 * 11 = 44 pixels, and the canvas is then stretched by 44 /
  // 10.5 to fill them.
  Image image{.width = scale * int(std::ceil(width)), .height = scale * int(std::ceil(height))};
  image.pixels.resize(std::size_t(image.width) * image.height);
  // The surface draws straight into `image.pixels`, so the vector must have its full size by now
  // and must not reallocate while the surface is in use.
  const Owned<cairo_surface_t> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, image.width, image.height,
                                          image.width * 4),
      cairo_surface_destroy);
  const Owned<cairo_t> canvas(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(canvas.get(), image.width / width, image.height / height);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error)) fail(error);
  // Completes any pending drawing before the pixels are read without cairo.
  cairo_surface_flush(surface.get());
  return image;
}

// Averages each block of two by two pixels. Because colours are multiplied by alpha, transparent
// pixels do not tint the edges.
Image halve(const Image& image) {
  Image half{.width = image.width / 2, .height = image.height / 2};
  half.pixels.reserve(image.pixels.size() / 4);
  for (int y = 0; y < image.height; y += 2) {
    const std::uint32_t* upper = &image.pixels[std::size_t(y) * image.width];
    const std::uint32_t* lower = upper + image.width;
    for (int x = 0; x < image.width; x += 2) {
      // Every other channel is masked out, which leaves room to add two of them at once.
      const auto average = [&](int shift) {
        constexpr std::uint32_t kMask = 0x00ff00ff;
        const std::uint32_t sum = (upper[x] >> shift & kMask) + (upper[x + 1] >> shift & kMask) +
                                  (lower[x] >> shift & kMask) + (lower[x + 1] >> shift & kMask);
        // Adding 2 to each sum rounds the quarter: 255, 255, 0 and 0 give 512 / 4 = 128. The
        // second mask drops the bits that the shift pushes into the channel below.
        return ((sum + 0x00020002) >> 2 & kMask) << shift;
      };
      half.pixels.push_back(average(0) | average(8));
    }
  }
  return half;
}

void writePng(const Image& image, const std::filesystem::path& file) {
  const bool opaque = std::ranges::all_of(image.pixels, [](auto p) { return p >> 24 == 0xff; });
  const auto channels = straightChannels(image, !opaque);
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(image.width),
                .height = png_uint_32(image.height),
                .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  std::string content(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  // Holds the size of the buffer going in and the length of the PNG coming out, to which `content`
  // is then cut.
  png_alloc_size_t bytes = content.size();
  if (!png_image_write_to_memory(&png, content.data(), &bytes, 0, channels.data(), 0, nullptr)) {
    throw Error("cannot encode " + file.string() + ": " + png.message);
  }
  content.resize(bytes);
  replaceFile(file, content);
}

}  // namespace bake
