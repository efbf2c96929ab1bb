#include "platform/backend/drawing/picture_files.h"

#include <span>

#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/core/owned.h"

namespace platform {
namespace {

// Only a picture that changes its size, or a sheet of several, is read more than once.
constexpr std::size_t kSpareBytes = 2 << 20;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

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
  for (auto entry = suffixes_.rbegin(); entry != suffixes_.rend(); ++entry) {
    if (screenScale < entry->fromScale) continue;
    std::filesystem::path file = plain;
    file.replace_extension().concat(entry->suffix).concat(plain.extension().native());
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
  }
  return assets_.find(name);
}

Bitmap PictureFiles::decode(const std::filesystem::path& file) {
  Surface surface(IMG_Load(file.c_str()));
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
  for (int y = 0; y < bitmap.height(); ++y) {
    for (Pixel& pixel : std::span(bitmap.row(y), bitmap.width())) pixel = premultiplied(pixel);
  }
  return bitmap;
}

}  // namespace platform
