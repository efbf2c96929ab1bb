/*
 * Lays a picture over a band of the canvas in one of two ways: copied at a whole offset, or
 * filtered through any other transform, for which the rows that it can touch are worked out first.
 */
#include "platform/backend/drawing/software_texture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace platform {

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
  // Converting a float beyond the range of int is undefined; half the range also leaves room to
  // add to the result.
  const auto clamped = [](float row) {
    return static_cast<int>(std::clamp<float>(row, INT_MIN / 2, INT_MAX / 2));
  };
  // The bottom row is excluded, so 7.3 becomes 8 to take in row 7.
  return {clamped(covered.top), clamped(covered.bottom + 1)};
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
