#include "platform/backend/drawing/figure.h"

#include <algorithm>
#include <cmath>

#include "platform/core/geometry.h"

namespace platform {
namespace {

/// How much of a pixel lies inside the figure once that is shrunk by `inset` all round. `point` is
/// the pixel's centre, measured inwards from the nearest corner, and `scale` is in pixels a point.
float coverage(const Figure& figure, float inset, Vec2 point, Vec2 scale) {
  const auto share = [](float pixelsInside) { return std::clamp(pixelsInside + 0.5F, 0.0F, 1.0F); };
  const float radius = std::min({figure.cornerRadius, figure.width / 2, figure.height / 2});
  const Vec2 outwards = Vec2{radius, radius} - point;
  if (radius <= inset || outwards.x <= 0 || outwards.y <= 0) {
    return share((point.x - inset) * scale.x) * share((point.y - inset) * scale.y);
  }
  const float distance = length(outwards);
  const float pixelWidth = length({outwards.x / scale.x, outwards.y / scale.y}) / distance;
  return share((radius - inset - distance) / pixelWidth);
}

}  // namespace

Bitmap rasterise(const Figure& figure, PixelSize size) {
  const Vec2 scale = {size.width / figure.width, size.height / figure.height};
  const auto pixelAt = [&](int x, int y) {
    const Vec2 point = {(x + 0.5F) / scale.x, (y + 0.5F) / scale.y};
    const auto covered = [&](float inset) {
      return toWeight(coverage(figure, inset, point, scale));
    };
    if (figure.strokeWidth <= 0) return scaled(figure.fill, covered(0));
    const std::uint32_t outer = covered(0);
    return over(scaled(figure.stroke, outer - std::min(outer, covered(figure.strokeWidth))),
                scaled(figure.fill, covered(figure.strokeWidth / 2)));
  };

  // One quarter is worked out and mirrored, and past the corner and the stroke a row stays alike.
  const int halfWidth = (size.width + 1) / 2;
  const int varying =
      std::min<float>(halfWidth, std::max(figure.cornerRadius, figure.strokeWidth) * scale.x + 2);
  Bitmap bitmap(size);
  for (int y = 0; y < (size.height + 1) / 2; ++y) {
    Pixel* row = bitmap.row(y);
    std::fill_n(row, size.width, pixelAt(varying - 1, y));
    for (int x = 0; x < varying; ++x) row[x] = row[size.width - 1 - x] = pixelAt(x, y);
    if (Pixel* mirror = bitmap.row(size.height - 1 - y); mirror != row) {
      std::copy_n(row, size.width, mirror);
    }
  }
  return bitmap;
}

}  // namespace platform
