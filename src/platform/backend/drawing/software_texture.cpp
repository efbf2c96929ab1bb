#include "platform/backend/drawing/software_texture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Rows hidden whole are found among pictures laid side by side, up to this many of them.
constexpr int kMostSideBySide = 4;

/// Laid by whole pixels, neither turned nor stretched, a picture's pixels are copied as they are.
bool isCopied(const Transform& toCanvas) {
  const auto [x, y] = toCanvas.origin;
  return toCanvas.xAxis == Vec2{1, 0} && toCanvas.yAxis == Vec2{0, 1} && x == std::floor(x) &&
         y == std::floor(y);
}

}  // namespace

SoftwareTexture::SoftwareTexture(Bitmap bitmap, std::uint64_t made)
    : made_(made), picture_(std::move(bitmap)) {}

Rows SoftwareTexture::rowsCovered(const Transform& toCanvas) const {
  const Inked& inked = picture_.inked();
  if (inked.top == inked.bottom) return {};
  if (isCopied(toCanvas)) {
    const int top = static_cast<int>(toCanvas.origin.y);
    return {top + inked.top, top + inked.bottom};
  }
  // Filtered, a pixel mixes its neighbours, and so reaches one pixel of the bitmap further.
  const Rect covered = toCanvas.apply(
      Rect{inked.left - 1.0F, inked.top - 1.0F, inked.right + 1.0F, inked.bottom + 1.0F});
  const auto clamped = [](float row) {
    return static_cast<int>(std::clamp<float>(row, INT_MIN / 2, INT_MAX / 2));
  };
  return {clamped(covered.top), clamped(covered.bottom + 1)};
}

bool SoftwareTexture::hidesFrom(const Transform& toCanvas, float alpha, const Band& band,
                                int& covered) const {
  if (!picture_.isSolid() || alpha < 1 || !isCopied(toCanvas)) return false;
  const auto [x, y] = toCanvas.origin;
  const PixelSize size = picture_.size();
  if (y > band.top || y + size.height < band.bottom || x > covered) return false;
  covered = std::max(covered, static_cast<int>(x) + size.width);
  return true;
}

int SoftwareTexture::mayHide(const Transform& toCanvas, float alpha, int width) const {
  const int widest = picture_.widestOpaque();
  const bool mayHide = alpha >= 1 && widest * kMostSideBySide >= width && isCopied(toCanvas);
  return mayHide ? widest : 0;
}

void SoftwareTexture::draw(const Transform& toCanvas, float alpha, const Band& band) const {
  if (isCopied(toCanvas)) {
    picture_.drawAt(static_cast<int>(toCanvas.origin.x), static_cast<int>(toCanvas.origin.y),
                    toWeight(alpha), band);
  } else {
    filtered_.draw(picture_, toCanvas, rowsCovered(toCanvas), toWeight(alpha), band);
  }
}

}  // namespace platform
