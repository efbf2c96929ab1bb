#include "platform/backend/drawing/picture_files.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/backend/owned.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Only a picture that changes its size, or a sheet of several, is read more than once.
constexpr std::size_t kSpareBytes = 6 << 20;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

}  // namespace

const Bitmap& PictureFiles::read(const std::string& name, float screenScale) {
  const auto file = choose(name, screenScale);
  if (!file) return nothing_;
  return decoded_.get(*file, [&] { return std::make_unique<Bitmap>(decode(*file)); });
}

void PictureFiles::endFrame() {
  decoded_.endFrame(kSpareBytes);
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
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) {
    if (damaged_.insert(file).second) {
      log("Cannot read the picture {}: {}", file.string(), SDL_GetError());
    }
    return Bitmap();
  }

  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* row =
        static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / sizeof(Pixel);
    std::transform(row, row + bitmap.width(), bitmap.row(y), premultiplied);
  }
  return bitmap;
}

}  // namespace platform
