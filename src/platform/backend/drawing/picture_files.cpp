/*
 * Turns a picture's name into a premultiplied bitmap. The name and screen scale settle on one
 * file, whose path is the key of the cache, and only a path that the cache lacks is decoded. PNG
 * goes through libpng first; whatever that refuses goes to SDL_image, and both ways end in the
 * same premultiplying.
 */
#include "platform/backend/drawing/picture_files.h"

#include <optional>
#include <span>
#include <utility>

#include <SDL_image.h>
#include <png.h>

#include "platform/core/log.h"
#include "platform/core/owned.h"

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A PNG is read straight into the bitmap's rows. Read whole on the side first, the largest
/// picture of a level would be held twice at once as a level starts.
std::optional<Bitmap> decodePng(const std::filesystem::path& file) {
  // libpng requires the rest zeroed and the version set before reading begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  // Each pixel is 0xAARRGGBB in memory, as the bitmap keeps it.
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
  if (!png_image_finish_read(&image, nullptr, bitmap.row(0), bitmap.pitch(), nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

// The weight is alpha plus one: at alpha 128, a channel of 255 becomes 255 * 129 >> 8 = 128.
// Opaque pixels stay as they are, and at alpha 0 the whole pixel becomes 0.
void premultiply(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    for (Pixel& pixel : std::span(bitmap.row(y), bitmap.width())) pixel = premultiplied(pixel);
  }
}

}  // namespace

const Bitmap& PictureFiles::read(const std::string& name, float screenScale) {
  const auto file = choose(name, screenScale);
  if (!file) return nothing_;
  decoded_.endRound(kSpareBytes);
  return decoded_.get(*file, [&] { return std::make_unique<Bitmap>(decode(*file)); });
}

std::optional<std::filesystem::path> PictureFiles::choose(const std::string& name,
                                                          float screenScale) const {
  const std::filesystem::path plain = assets_.root() / name;
  // Tried from the last suffix back, so they must be in rising order of `fromScale` for the
  // sharpest suitable file to win.
  for (auto entry = suffixes_.rbegin(); entry != suffixes_.rend(); ++entry) {
    if (screenScale < entry->fromScale) continue;
    std::filesystem::path file = plain;
    // With a suffix of "-big", "sky.png" becomes "sky-big.png".
    file.replace_extension().concat(entry->suffix).concat(plain.extension().native());
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
  }
  return assets_.find(name);
}

Bitmap PictureFiles::decode(const std::filesystem::path& file) {
  if (auto bitmap = decodePng(file)) {
    premultiply(*bitmap);
    return std::move(*bitmap);
  }
  Surface surface(IMG_Load(file.c_str()));
  // SDL_ConvertPixels is given only a format, so a palette or colour key must be resolved into
  // ARGB beforehand.
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface) {
    if (damaged_.insert(file).second) {
      log("Cannot read the picture {}: {}", file.string(), SDL_GetError());
    }
    return Bitmap();
  }

  Bitmap bitmap({surface->w, surface->h});
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), bitmap.pitch());
  premultiply(bitmap);
  return bitmap;
}

}  // namespace platform
