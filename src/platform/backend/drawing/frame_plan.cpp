#include "platform/backend/drawing/frame_plan.h"

#include <algorithm>

namespace platform {
namespace {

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

}  // namespace

FramePlan::FramePlan(std::span<const Drawing> drawings) : drawings_(drawings) {
  laid_.reserve(drawings.size());
  for (const Drawing& drawing : drawings) {
    const auto* texture = static_cast<const SoftwareTexture*>(drawing.texture);
    laid_.push_back({texture, texture->rowsCovered(drawing.toCanvas)});
  }
}

void FramePlan::plan(const Band& band) {
  band_ = band;
  backdrop_ = backdropOf(band);
  findHidden(band);
  // What the ground hides in every row of the band does not show in it.
  firstShown_ = std::ranges::min(hidden_, {}, &Hidden::first).first;
}

std::size_t FramePlan::backdropOf(const Band& band) const {
  int covered = 0;
  for (std::size_t i = 0; i < drawings_.size(); ++i) {
    const Drawing& drawing = drawings_[i];
    if (!laid_[i].texture->hidesFrom(drawing.toCanvas, drawing.alpha, band, covered)) return 0;
    if (covered >= band.width) return i + 1;
  }
  return 0;
}

void FramePlan::findHidden(const Band& band) {
  // Held here, the compiler need not read them again after every push.
  const std::span<const Drawing> drawings = drawings_;
  const std::span<const Laid> laid = laid_;
  hidden_.clear();
  // From the front back, so that each row stops at the drawing nearest the front that completes
  // it. The backdrop's own drawings hide only each other, and are not asked.
  hiders_.clear();
  int widest = 0;
  for (std::size_t i = drawings.size(); i-- > backdrop_;) {
    const auto [texture, rows] = laid[i];
    if (!rows.meet(band)) continue;
    if (const int wide = texture->mayHide(drawings[i].toCanvas, drawings[i].alpha, band.width)) {
      hiders_.push_back(i);
      widest += wide;
    }
  }
  // As a menu's buttons, they may be too narrow to hide a row between them.
  if (widest < band.width) {
    hidden_.push_back({band.top, band.bottom, 0});
    return;
  }
  for (int y = band.top; y < band.bottom; ++y) {
    std::size_t first = 0;
    spans_.clear();
    int total = 0;
    for (const std::size_t i : hiders_) {
      const Extent span = laid[i].texture->hiddenIn(drawings[i].toCanvas, y, band.width);
      if (span.begin >= span.end) continue;
      spans_.push_back(span);
      total += span.end - span.begin;
      if (total >= band.width && spansAll(spans_, band.width)) {
        first = i;
        break;
      }
    }
    if (!hidden_.empty() && hidden_.back().first == first) {
      hidden_.back().bottom = y + 1;
    } else {
      hidden_.push_back({y, y + 1, first});
    }
  }
}

}  // namespace platform
