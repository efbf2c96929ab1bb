#include "platform/display/fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include <SDL_ttf.h>

#include "platform/core/log.h"
#include "platform/core/owned.h"

namespace platform {
namespace {

// Texts are measured at one large size and scaled, which keeps pixel rounding out of the layout.
constexpr int kGaugeSize = 256;

constexpr long kLargestSize = 512;

using Font = Owned<TTF_Font, TTF_CloseFont>;
using FontsByFace = std::map<const FontFace*, Font>;

/// Null if the file is no font, which is logged once.
TTF_Font* open(FontsByFace& fonts, const FontFace& face) {
  const auto [entry, isNew] = fonts.try_emplace(&face);
  Font& font = entry->second;
  if (isNew) {
    font.reset(TTF_OpenFont(face.file.c_str(), kGaugeSize));
    if (font) {
      TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    } else {
      log("Cannot open the font {}: {}", face.file.string(), TTF_GetError());
    }
  }
  return font.get();
}

}  // namespace

/// Changing a font's size empties its glyph cache, so measuring has fonts of its own.
struct Fonts::Opened {
  std::mutex mutex;
  FontsByFace forMeasuring;
  FontsByFace forDrawing;
};

Fonts::Fonts(std::vector<FontFace> faces)
    : faces_(std::move(faces)), opened_(std::make_unique<Opened>()) {
  TTF_Init();
}

Fonts::~Fonts() {
  opened_.reset();
  TTF_Quit();
}

const FontFace& Fonts::face(std::string_view name) const {
  const auto found = std::ranges::find(faces_, name, &FontFace::name);
  return found != faces_.end() ? *found : faces_.front();
}

Size Fonts::measure(const std::string& text, std::string_view font, float size) const {
  const FontFace& chosen = face(font);
  const std::scoped_lock lock(opened_->mutex);
  TTF_Font* gauge = open(opened_->forMeasuring, chosen);
  if (!gauge) return {};

  int width = 0;
  TTF_SizeUTF8(gauge, text.c_str(), &width, nullptr);
  const float scale = size * chosen.sizeFactor / kGaugeSize;
  return {width * scale, TTF_FontHeight(gauge) * scale};
}

TextMask Fonts::rasterise(const std::string& text, std::string_view font, float size) const {
  const FontFace& chosen = face(font);
  const std::scoped_lock lock(opened_->mutex);
  TTF_Font* pen = open(opened_->forDrawing, chosen);
  if (!pen) return {};

  TTF_SetFontSize(pen, std::clamp(std::lround(size * chosen.sizeFactor), 1L, kLargestSize));
  // The palette of a shaded text runs evenly from background to ink, so an index is a coverage.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      TTF_RenderUTF8_Shaded(pen, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) return {};

  TextMask mask = {surface->w, surface->h};
  for (int y = 0; y < mask.height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
  }
  return mask;
}

}  // namespace platform
