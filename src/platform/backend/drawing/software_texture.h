#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/backend/drawing/band.h"
#include "platform/backend/drawing/canvas.h"
#include "platform/backend/drawing/filtered_drawing.h"
#include "platform/backend/drawing/picture_runs.h"

namespace platform {

/// A picture made ready for a software canvas. Laid by whole pixels, its runs are copied; any other
/// way, it is filtered. It also answers what the plan of a frame asks of it: which rows it touches,
/// and which it hides.
class SoftwareTexture : public Texture {
 public:
  /// `made` tells it apart from every other texture of its canvas, even one made where it was kept.
  SoftwareTexture(Bitmap bitmap, std::uint64_t made);

  std::uint64_t made() const { return made_; }

  /// Only those rows that its pixels touch: a layer of clouds is as large as the stage, and its
  /// clouds lie in a few rows of it.
  Rows rowsCovered(const Transform& toCanvas) const;

  /// Whether it hides the band's rows from column `covered` on, and then how far it hides them.
  bool hidesFrom(const Transform& toCanvas, float alpha, const Band& band, int& covered) const;

  /// How wide a part of each row of the canvas, `width` wide, it may hide with others side by side,
  /// at most: nothing, unless it is laid at full strength by whole pixels.
  int mayHide(const Transform& toCanvas, float alpha, int width) const;

  /// The columns that it hides in row `y` of the canvas, `width` wide, if it may hide rows. It is
  /// asked for every row of a band, and so is written here, to be inlined.
  Extent hiddenIn(const Transform& toCanvas, int y, int width) const {
    const int row = y - static_cast<int>(toCanvas.origin.y);
    if (row < 0 || row >= picture_.size().height) return {};
    const auto left = static_cast<int>(toCanvas.origin.x);
    const Extent& run = picture_.widestOpaqueIn(row);
    return {std::clamp(left + run.begin, 0, width), std::clamp(left + run.end, 0, width)};
  }

  /// Lays the texture over the band's rows only.
  void draw(const Transform& toCanvas, float alpha, const Band& band) const;

  std::size_t bytes() const override { return picture_.bytes() + filtered_.bytes(); }

 private:
  std::uint64_t made_;
  PictureRuns picture_;
  /// What a filtered draw works out for one band serves the next: a frame is drawn through const
  /// textures, and drawing changes nothing that they show.
  mutable FilteredDrawing filtered_;
};

}  // namespace platform
