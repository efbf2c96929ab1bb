#pragma once

#include <optional>

#include "platform/backend/drawing/bitmap.h"
#include "platform/core/geometry.h"

namespace platform {

/// How large a node's bitmap is made, and where it goes.
struct Fit {
  PixelSize size;

  /// From the bitmap's pixels to the screen's.
  Transform toScreen;

  /// The bitmap must be made mirrored, left to right or top to bottom.
  bool flipsX = false;
  bool flipsY = false;
};

/// Fits nodes to the screen's pixels. An upright node lands on whole pixels, so that it is drawn
/// sharp and by plain copying. A turned one keeps the size of its bitmap as it turns.
class PixelGrid {
 public:
  PixelGrid() = default;

  /// The view is the part of the stage that is stretched over the screen.
  PixelGrid(const Rect& view, PixelSize screen);

  /// Pixels to the point, along the axis that has more of them.
  float scale() const;

  /// Absent if the bounds come to nothing on the screen.
  std::optional<Fit> fit(const Rect& bounds, const Transform& toStage);

  /// As a node is fitted when it is turned, even if it is not. Only for a node that `fit` fits.
  Fit fitTurned(const Rect& bounds, const Transform& toStage) const;

  /// For a node shown larger than its own size: a bitmap of its own size, which the transform
  /// magnifies as it draws it, so that a picture that keeps growing needs no new bitmap. Absent if
  /// the node is not magnified.
  std::optional<Fit> fitMagnified(const Rect& bounds, const Transform& toStage) const;

  /// It goes by the true bounds: a node parked against the outside of the screen's edge stays
  /// unseen, though its bitmap may be up to a pixel larger.
  bool isOnScreen(const Rect& bounds, const Transform& toStage) const;

 private:
  std::optional<Fit> fitUpright(const Rect& bounds, const Transform& toScreen);

  Transform stageToScreen_;
  PixelSize screen_;

  /// The right edge of the last upright node, as it was asked for and as it was placed.
  float lastRight_ = 0;
  float lastPlacedRight_ = 0;
};

}  // namespace platform
