#include "platform/backend/drawing/software_canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/backend/drawing/band.h"
#include "platform/backend/drawing/software_texture.h"

namespace platform {
namespace {

/// How many of the first drawings of the frame, side by side, hide the whole band, as a level's sky
/// and the menus' backgrounds do, so that clearing it first would be lost work; or none.
std::size_t backdropOf(std::span<const Drawing> drawings, const Band& band) {
  int covered = 0;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const auto* texture = static_cast<const SoftwareTexture*>(drawings[i].texture);
    if (!texture->hidesFrom(drawings[i].toCanvas, drawings[i].alpha, band, covered)) return 0;
    if (covered >= band.width) return i + 1;
  }
  return 0;
}

/// Rows of a band, from `top` to `bottom`, in which every drawing before `first` is hidden whole by
/// the opaque pixels of those from `first` on, as a level's ground hides the sky and the orb.
struct Hidden {
  int top;
  int bottom;
  std::size_t first;
};

/// A drawing's texture and the rows of the canvas that it may touch.
using Laid = std::pair<const SoftwareTexture*, Rows>;

/// Whether the spans side by side cover every column from 0 to `width`.
bool spansAll(std::vector<Extent>& spans, int width) {
  std::ranges::sort(spans, {}, &Extent::begin);
  int covered = 0;
  for (const Extent& span : spans) {
    if (span.begin > covered) return false;
    covered = std::max(covered, span.end);
  }
  return covered >= width;
}

/// What finding the hidden rows of each band works with.
struct HiddenRows {
  std::vector<Hidden> parts;
  std::vector<std::size_t> hiders;
  std::vector<Extent> spans;
};

/// The band in runs of rows that the same drawings hide, from its top down. The backdrop's own
/// drawings hide only each other, and are not asked.
void findHidden(std::span<const Drawing> drawings, std::span<const Laid> laid, const Band& band,
                std::size_t backdrop, HiddenRows& rows) {
  auto& [hidden, hiders, spans] = rows;
  hidden.clear();
  // From the front back, so that each row stops at the drawing nearest the front that completes it.
  hiders.clear();
  int widest = 0;
  for (std::size_t i = drawings.size(); i-- > backdrop;) {
    const auto [texture, covered] = laid[i];
    if (!covered.meet(band)) continue;
    if (const int wide = texture->mayHide(drawings[i].toCanvas, drawings[i].alpha, band.width)) {
      hiders.push_back(i);
      widest += wide;
    }
  }
  // As a menu's buttons, they may be too narrow to hide a row between them.
  if (widest < band.width) {
    hidden.push_back({band.top, band.bottom, 0});
    return;
  }
  for (int y = band.top; y < band.bottom; ++y) {
    std::size_t first = 0;
    spans.clear();
    int total = 0;
    for (const std::size_t i : hiders) {
      const Extent span = laid[i].first->hiddenIn(drawings[i].toCanvas, y, band.width);
      if (span.begin >= span.end) continue;
      spans.push_back(span);
      total += span.end - span.begin;
      if (total >= band.width && spansAll(spans, band.width)) {
        first = i;
        break;
      }
    }
    if (!hidden.empty() && hidden.back().first == first) {
      hidden.back().bottom = y + 1;
    } else {
      hidden.push_back({y, y + 1, first});
    }
  }
}
}  // namespace

SoftwareCanvas::SoftwareCanvas(FrameTarget& target, PixelSize size, int rowsPerBand)
    : target_(target), size_(size), rowsPerBand_(rowsPerBand) {}

void SoftwareCanvas::resize(PixelSize size) {
  if (size == size_) return;
  size_ = size;
  forget();
}

void SoftwareCanvas::forget() {
  drawn_.clear();
}

int SoftwareCanvas::bandRows(int width) {
  // A quarter of a megabyte stays in the cache of a core, beside what is read into it.
  constexpr std::size_t kBandBytes = 256 * 1024;
  return std::max(static_cast<int>(kBandBytes / sizeof(Pixel) / std::max(width, 1)), 1);
}

void SoftwareCanvas::paint(std::span<const Drawing> drawings) {
  std::vector<Laid> laid;
  laid.reserve(drawings.size());
  for (const Drawing& drawing : drawings) {
    // Every texture of this canvas was made by `prepare`.
    const auto* texture = static_cast<const SoftwareTexture*>(drawing.texture);
    laid.emplace_back(texture, texture->rowsCovered(drawing.toCanvas));
  }
  HiddenRows hidden;
  std::vector<Laying> laying;
  const int rows = rowsPerBand_ > 0 ? rowsPerBand_ : bandRows(size_.width);
  drawn_.resize((size_.height + rows - 1) / rows);
  for (int top = 0; top < size_.height; top += rows) {
    const int bottom = std::min(top + rows, size_.height);
    Band band = {{}, size_.width, top, bottom};
    const std::size_t backdrop = backdropOf(drawings, band);
    findHidden(drawings, laid, band, backdrop, hidden);
    // A band's pixels are made from the drawings that show in it alone, in their order: not those
    // that the ground hides in every row of it.
    const std::size_t firstShown = std::ranges::min(hidden.parts, {}, &Hidden::first).first;
    laying.clear();
    for (std::size_t i = firstShown; i < drawings.size(); ++i) {
      const auto [texture, covered] = laid[i];
      if (!covered.meet(band)) continue;
      laying.push_back({texture->made(), drawings[i].toCanvas, drawings[i].alpha});
    }
    DrawnBand& drawn = drawn_[top / rows];
    if (drawn.isKnown && drawn.from == laying) continue;
    drawn.isKnown = true;
    std::swap(drawn.from, laying);

    band.pixels = target_.rowsFor(top, bottom);
    if (backdrop == 0) {
      for (int y = top; y < bottom; ++y) std::fill_n(band.row(y), size_.width, kOpaque);
    }
    for (std::size_t i = firstShown; i < drawings.size(); ++i) {
      const auto [texture, covered] = laid[i];
      if (!covered.meet(band)) continue;
      // Each stretch of rows in which the drawing shows, drawn as a band of its own.
      int from = top;
      int to = top;
      for (const Hidden& part : hidden.parts) {
        if (i >= part.first) {
          to = part.bottom;
          continue;
        }
        if (from < to) texture->draw(drawings[i].toCanvas, drawings[i].alpha, band.part(from, to));
        from = to = part.bottom;
      }
      if (from < to) texture->draw(drawings[i].toCanvas, drawings[i].alpha, band.part(from, to));
    }
    target_.drawn(top, bottom);
  }
}

std::unique_ptr<Texture> SoftwareCanvas::prepare(Bitmap bitmap) {
  return std::make_unique<SoftwareTexture>(std::move(bitmap), ++texturesMade_);
}

}  // namespace platform
