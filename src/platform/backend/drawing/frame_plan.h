#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/backend/drawing/band.h"
#include "platform/backend/drawing/canvas.h"
#include "platform/backend/drawing/software_texture.h"

namespace platform {

/// Which of a frame's drawings show in a band of the canvas, and in which of its rows. What is
/// hidden whole is not drawn, nor is the black beneath a backdrop, so a pixel is mostly written
/// by the drawings that show in it alone.
class FramePlan {
 public:
  /// Every texture of the drawings is a software canvas's.
  explicit FramePlan(std::span<const Drawing> drawings);

  /// Plans the band; what follows tells of it until the next one is planned.
  void plan(const Band& band);

  /// How many of the first drawings of the frame, side by side, hide the whole band, as a level's
  /// sky and the menus' backgrounds do, so that clearing it first would be lost work; or none.
  std::size_t backdrop() const { return backdrop_; }

  /// Calls `shown(i, texture)` for each drawing that shows in some row of the band, in their
  /// order, with its index among the drawings and its texture.
  template <typename Shown>
  void forEachShown(Shown shown) const {
    for (std::size_t i = firstShown_; i < laid_.size(); ++i) {
      if (laid_[i].rows.meet(band_)) shown(i, *laid_[i].texture);
    }
  }

  /// Calls `part(from, to)` for each run of rows of the band in which the drawing shows.
  template <typename Part>
  void forEachPartShowing(std::size_t drawing, const Band& band, Part part) const {
    int from = band.top;
    int to = band.top;
    for (const Hidden& hidden : hidden_) {
      if (drawing >= hidden.first) {
        to = hidden.bottom;
        continue;
      }
      if (from < to) part(from, to);
      from = to = hidden.bottom;
    }
    if (from < to) part(from, to);
  }

 private:
  /// Rows of a band, from `top` to `bottom`, in which every drawing before `first` is hidden whole
  /// by the opaque pixels of those from `first` on, as a level's ground hides the sky and the orb.
  struct Hidden {
    int top;
    int bottom;
    std::size_t first;
  };

  /// A drawing's texture and the rows of the canvas that it may touch.
  struct Laid {
    const SoftwareTexture* texture;
    Rows rows;
  };

  std::size_t backdropOf(const Band& band) const;
  void findHidden(const Band& band);

  std::span<const Drawing> drawings_;
  std::vector<Laid> laid_;
  Band band_;
  std::size_t backdrop_ = 0;
  /// The band in runs of rows, from its top down.
  std::vector<Hidden> hidden_;
  /// Those before it are hidden in every row of the band.
  std::size_t firstShown_ = 0;
  /// What finding the hidden rows works with, kept from one band to the next.
  std::vector<std::size_t> hiders_;
  std::vector<Extent> spans_;
};

}  // namespace platform
