#pragma once

#include <algorithm>
#include <cmath>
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

  // What the plan asks of every drawing for every band, and of some for every row, is written
  // here to be inlined: a frame in which nothing moves costs little else.

  /// Whether it hides the band's rows from column `covered` on, and then how far it hides them.
  bool hidesFrom(const Transform& toCanvas, float alpha, const Band& band, int& covered) const {
    if (!picture_.isSolid() || alpha < 1 || !isCopied(toCanvas)) return false;
    const auto [x, y] = toCanvas.origin;
    const PixelSize size = picture_.size();
    if (y > band.top || y + size.height < band.bottom || x > covered) return false;
    covered = std::max(covered, static_cast<int>(x) + size.width);
    return true;
  }

  /// How wide a part of each row of the canvas, `width` wide, it may hide with others side by side,
  /// at most: nothing, unless it is laid at full strength by whole pixels.
  int mayHide(const Transform& toCanvas, float alpha, int width) const {
    const int widest = picture_.widestOpaque();
    const bool mayHide = alpha >= 1 && widest * kMostSideBySide >= width && isCopied(toCanvas);
    return mayHide ? widest : 0;
  }

  /// The columns that it hides in row `y` of the canvas, `width` wide, if it may hide rows.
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
  /// Rows hidden whole are found among pictures laid side by side, up to this many of them.
  static constexpr int kMostSideBySide = 4;

  /// Laid by whole pixels, neither turned nor stretched, a picture's pixels are copied as they are.
  static bool isCopied(const Transform& toCanvas) {
    const auto [x, y] = toCanvas.origin;
    return toCanvas.xAxis == Vec2{1, 0} && toCanvas.yAxis == Vec2{0, 1} && x == std::floor(x) &&
           y == std::floor(y);
  }

  std::uint64_t made_;
  PictureRuns picture_;
  /// What a filtered draw works out for one band serves the next: a frame is drawn through const
  /// textures, and drawing changes nothing that they show.
  mutable FilteredDrawing filtered_;
};

}  // namespace platform
