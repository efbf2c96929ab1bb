#include "platform/backend/drawing/pixel_grid.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Every graphics card takes a texture of this size. A larger node is magnified as it is drawn.
constexpr float kLongestSide = 4094;

// Both in pixels: what rounding errors add up to, and the lean of a body that is all but at rest.
constexpr float kTolerance = 0.01F;
constexpr float kUnseenLean = 0.25F;

// Filtering between four pixels starts to alias when it has to shrink by more than this.
constexpr float kGreatestShrink = 1.5F;

/// Rounds up, so that nodes that abut may overlap but never leave a gap.
int wholePixels(float length) {
  return std::clamp(std::ceil(length - kTolerance), 1.0F, kLongestSide);
}

}  // namespace

PixelGrid::PixelGrid(const Rect& view, PixelSize screen) : screen_(screen) {
  const Vec2 scale = {screen.width / view.size().width, screen.height / view.size().height};
  stageToScreen_ = Transform::of({-view.left * scale.x, -view.top * scale.y}, 0, scale);
}

float PixelGrid::scale() const {
  return std::max(stageToScreen_.xAxis.x, stageToScreen_.yAxis.y);
}

std::optional<Fit> PixelGrid::fit(const Rect& bounds, const Transform& toStage) {
  const auto [width, height] = bounds.size();
  const Transform toScreen = stageToScreen_ * toStage;
  const Vec2 corner = toScreen.apply(Vec2{bounds.left, bounds.top});
  const float across = length(toScreen.xAxis) * width;
  const float down = length(toScreen.yAxis) * height;
  if (!std::isfinite(corner.x + corner.y + across + down)) return std::nullopt;
  if (across < kTolerance || down < kTolerance) return std::nullopt;
  if (auto upright = fitUpright(bounds, toScreen)) return upright;
  return fitTurned(bounds, toStage);
}

Fit PixelGrid::fitTurned(const Rect& bounds, const Transform& toStage) const {
  const auto [width, height] = bounds.size();
  const Transform toScreen = stageToScreen_ * toStage;
  const Vec2 corner = toScreen.apply(Vec2{bounds.left, bounds.top});
  const float lesserScale = std::min(stageToScreen_.xAxis.x, stageToScreen_.yAxis.y);
  const float density = std::min(scale(), lesserScale * kGreatestShrink);
  const PixelSize size = {wholePixels(length(toStage.xAxis) * width * density),
                          wholePixels(length(toStage.yAxis) * height * density)};
  return Fit{
      size,
      {toScreen.xAxis * (width / size.width), toScreen.yAxis * (height / size.height), corner}};
}

std::optional<Fit> PixelGrid::fitUpright(const Rect& bounds, const Transform& toScreen) {
  const Vec2 across = toScreen.xAxis * bounds.size().width;
  const Vec2 down = toScreen.yAxis * bounds.size().height;
  const Vec2 extent = {std::abs(across.x), std::abs(down.y)};
  if (std::max(std::abs(across.y), std::abs(down.x)) > kUnseenLean) return std::nullopt;
  if (std::max(extent.x, extent.y) > kLongestSide) return std::nullopt;

  const PixelSize size = {wholePixels(extent.x), wholePixels(extent.y)};
  const Vec2 corner = toScreen.apply(bounds.centre()) - extent * 0.5F;
  Vec2 placed = {std::floor(corner.x + 0.5F), std::floor(corner.y + 0.5F)};
  // An edge that two nodes share can round two ways when it falls on half a pixel.
  if (std::abs(corner.x - lastRight_) < kTolerance) placed.x = std::min(placed.x, lastPlacedRight_);
  lastRight_ = corner.x + extent.x;
  lastPlacedRight_ = placed.x + size.width;
  return Fit{size, {.origin = placed}, across.x < 0, down.y < 0};
}

std::optional<Fit> PixelGrid::fitMagnified(const Rect& bounds, const Transform& toStage) const {
  const Vec2 scale = {length(toStage.xAxis), length(toStage.yAxis)};
  if (std::max(scale.x, scale.y) <= 1 + kTolerance || std::min(scale.x, scale.y) <= 0) {
    return std::nullopt;
  }
  const Transform unscaled = {toStage.xAxis * (1 / std::max(scale.x, 1.0F)),
                              toStage.yAxis * (1 / std::max(scale.y, 1.0F)), toStage.origin};
  const auto [width, height] = bounds.size();
  const Transform own = stageToScreen_ * unscaled;
  const PixelSize size = {wholePixels(length(own.xAxis) * width),
                          wholePixels(length(own.yAxis) * height)};
  const Transform toScreen = stageToScreen_ * toStage;
  return Fit{size,
             {toScreen.xAxis * (width / size.width), toScreen.yAxis * (height / size.height),
              toScreen.apply(Vec2{bounds.left, bounds.top})}};
}

bool PixelGrid::isOnScreen(const Rect& bounds, const Transform& toStage) const {
  const Rect covered = (stageToScreen_ * toStage).apply(bounds);
  return covered.right > kTolerance && covered.left < screen_.width - kTolerance &&
         covered.bottom > kTolerance && covered.top < screen_.height - kTolerance;
}

}  // namespace platform
