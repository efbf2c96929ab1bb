#include "platform/display/fonts.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include <SDL_ttf.h>

#include "platform/core/log.h"

namespace platform {
namespace {

// Texts are measured at one large size and scaled, which keeps pixel rounding out of the layout.
constexpr int kGaugeSize = 256;

}  // namespace

struct Fonts::Gauges {
  std::mutex mutex;
  std::map<const FontFace*, TTF_Font*> opened;
};

Fonts::Fonts(std::vector<FontFace> faces)
    : faces_(std::move(faces)), gauges_(std::make_unique<Gauges>()) {
  TTF_Init();
}

Fonts::~Fonts() {
  for (const auto& [face, font] : gauges_->opened) TTF_CloseFont(font);
  TTF_Quit();
}

const FontFace& Fonts::face(std::string_view name) const {
  const auto found = std::ranges::find(faces_, name, &FontFace::name);
  return found != faces_.end() ? *found : faces_.front();
}

Size Fonts::measure(const std::string& text, std::string_view font, float size) const {
  const FontFace& chosen = face(font);
  const std::scoped_lock lock(gauges_->mutex);
  const auto [entry, isNew] = gauges_->opened.try_emplace(&chosen);
  if (isNew) {
    entry->second = TTF_OpenFont(chosen.file.c_str(), kGaugeSize);
    if (!entry->second) log("Cannot open the font {}: {}", chosen.file.string(), TTF_GetError());
  }
  if (!entry->second) return {};

  int width = 0;
  TTF_SizeUTF8(entry->second, text.c_str(), &width, nullptr);
  const float scale = size * chosen.sizeFactor / kGaugeSize;
  return {width * scale, TTF_FontHeight(entry->second) * scale};
}

}  // namespace platform
