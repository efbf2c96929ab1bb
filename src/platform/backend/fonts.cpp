#include "platform/display/fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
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

/// Null if the file is no font, which is logged once for both tables of a face.
TTF_Font* open(FontsByFace& fonts, const FontFace& face, std::set<const FontFace*>& failures) {
  const auto [entry, isNew] = fonts.try_emplace(&face);
  Font& font = entry->second;
  if (isNew) {
    font.reset(TTF_OpenFont(face.file.c_str(), kGaugeSize));
    if (font) {
      TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    } else if (failures.insert(&face).second) {
      log("Cannot open the font {}: {}", face.file.string(), TTF_GetError());
    }
  }
  return font.get();
}

/// The face's font, or else that of the first face in the table that opens, so that a missing file
/// costs the look of the texts and not the texts themselves. Null only if no face opens.
std::pair<TTF_Font*, const FontFace*> openOrStandIn(FontsByFace& fonts, const FontFace& chosen,
                                                    const std::vector<FontFace>& faces,
                                                    std::set<const FontFace*>& failures) {
  if (TTF_Font* font = open(fonts, chosen, failures)) return {font, &chosen};
  for (const FontFace& face : faces) {
    if (TTF_Font* font = open(fonts, face, failures)) return {font, &face};
  }
  return {nullptr, &chosen};
}

}  // namespace

/// Changing a font's size empties its glyph cache, so measuring has fonts of its own.
struct Fonts::Opened {
  std::mutex mutex;
  FontsByFace forMeasuring;
  FontsByFace forDrawing;
  std::set<const FontFace*> failures;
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

std::vector<std::filesystem::path> Fonts::unopenedFiles() const {
  std::vector<std::filesystem::path> files;
  for (const FontFace& face : faces_) {
    // Opened apart from the ones that are kept, so that a face that does not open is logged only
    // where a text asks for it.
    if (!Font(TTF_OpenFont(face.file.c_str(), kGaugeSize))) files.push_back(face.file);
  }
  return files;
}

Size Fonts::measure(const std::string& text, std::string_view font, float size) const {
  const std::scoped_lock lock(opened_->mutex);
  const auto [gauge, chosen] =
      openOrStandIn(opened_->forMeasuring, face(font), faces_, opened_->failures);
  if (!gauge) return {};

  int width = 0;
  TTF_SizeUTF8(gauge, text.c_str(), &width, nullptr);
  const float scale = size * chosen->sizeFactor / kGaugeSize;
  return {width * scale, TTF_FontHeight(gauge) * scale};
}

TextMask Fonts::rasterise(const std::string& text, std::string_view font, float size) const {
  const std::scoped_lock lock(opened_->mutex);
  const auto [pen, chosen] =
      openOrStandIn(opened_->forDrawing, face(font), faces_, opened_->failures);
  if (!pen) return {};

  TTF_SetFontSize(pen, std::clamp(std::lround(size * chosen->sizeFactor), 1L, kLargestSize));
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
