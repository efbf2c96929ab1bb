#include "assets/silhouette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

namespace assets {
namespace {

using platform::Vec2;

constexpr float kPixelsPerPoint = 2;

/// Anything thinner is the see-through back wall of a cave.
constexpr int kSolidAlpha = 217;
constexpr float kAnywhere = std::numeric_limits<float>::infinity();

/// How far one area may reach beyond another. Lengths are in points.
struct Tolerance {
  /// What is no farther out than this does not count.
  float margin;
  /// Of the rest, at most this share of the area, and none of it farther out than `reach`.
  float share;
  float reach;
};

constexpr Tolerance kOutlineOverAir{.margin = 2, .share = 0.01, .reach = 6};
constexpr Tolerance kInkAndOrnaments{.margin = 3, .share = 0.06, .reach = kAnywhere};

/// The hero fits into no gap this narrow, as between a ladder's rungs, so an outline may span it.
constexpr float kNarrowGap = 16;

/// Pixels of open air round the picture.
constexpr int kBorder = kNarrowGap * kPixelsPerPoint;

/// Some of the pixels of a picture and its border.
struct Area {
  int width = 0;
  int height = 0;
  std::vector<char> holds;

  explicit Area(const support::PngFile& picture)
      : width(picture.width + 2 * kBorder),
        height(picture.height + 2 * kBorder),
        holds(width * height) {}

  /// In points from the picture's centre.
  Vec2 position(int pixel) const {
    const int row = pixel / width;
    return Vec2{pixel % width + 0.5F - width / 2.0F, row + 0.5F - height / 2.0F} *
           (1 / kPixelsPerPoint);
  }
};

bool covers(const platform::Fixture& fixture, Vec2 point) {
  if (fixture.radius) return length(point) <= *fixture.radius;
  Vec2 from = fixture.shape.back();
  for (const Vec2 to : fixture.shape) {
    if ((to.x - from.x) * (point.y - from.y) < (to.y - from.y) * (point.x - from.x)) return false;
    from = to;
  }
  return true;
}

/// Roughly how many points each pixel lies from the area, found in one sweep down and one back up.
std::vector<float> distancesTo(const Area& area) {
  constexpr float kStep = 1 / kPixelsPerPoint;
  constexpr float kSlant = std::numbers::sqrt2_v<float> * kStep;
  std::vector<float> distances(area.holds.size());
  std::ranges::transform(area.holds, distances.begin(), [](char in) { return in ? 0 : kAnywhere; });
  const auto at = [&](int x, int y) {
    return x >= 0 && x < area.width && y >= 0 ? distances[y * area.width + x] : kAnywhere;
  };
  for (int sweep = 0; sweep < 2; ++sweep) {
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        distances[y * area.width + x] =
            std::min({at(x, y), std::min(at(x - 1, y), at(x, y - 1)) + kStep,
                      std::min(at(x - 1, y - 1), at(x + 1, y - 1)) + kSlant});
      }
    }
    std::ranges::reverse(distances);
  }
  return distances;
}

Area fartherThan(float distance, Area area) {
  std::ranges::transform(distancesTo(area), area.holds.begin(),
                         [&](float each) { return each > distance; });
  return area;
}

Area withNarrowGapsClosed(const Area& area) {
  return fartherThan(kNarrowGap / 2, fartherThan(kNarrowGap / 2, area));
}

std::string describeExcess(const Area& area, const Area& other, Tolerance tolerance,
                           std::string_view words) {
  const std::vector<float> distances = distancesTo(other);
  int total = 0;
  int beyond = 0;
  int worst = 0;
  float reach = 0;
  for (int pixel = 0; pixel < std::ssize(distances); ++pixel) {
    if (!area.holds[pixel]) continue;
    ++total;
    if (distances[pixel] > tolerance.margin) ++beyond;
    if (distances[pixel] > reach) std::tie(reach, worst) = std::pair(distances[pixel], pixel);
  }
  if (beyond <= tolerance.share * total && reach <= tolerance.reach) return "";
  const Vec2 place = area.position(worst);
  return fmt::format(
      "{:.1f}% of {} ({:.0f}% may), as far as {:.1f} points at {:.0f},{:.0f} from the centre. ",
      100.0 * beyond / total, words, 100 * tolerance.share, reach, place.x, place.y);
}

}  // namespace

std::string describeStraying(const std::vector<platform::Fixture>& body,
                             const support::PngFile& picture) {
  Area solid(picture);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      solid.holds[(y + kBorder) * solid.width + x + kBorder] = picture.at(x, y)[3] >= kSolidAlpha;
    }
  }
  Area outline(picture);
  for (int pixel = 0; pixel < std::ssize(outline.holds); ++pixel) {
    const Vec2 point = outline.position(pixel);
    outline.holds[pixel] =
        std::ranges::any_of(body, [&](const auto& fixture) { return covers(fixture, point); });
  }
  return describeExcess(outline, withNarrowGapsClosed(solid), kOutlineOverAir,
                        "the outline lies over thin air") +
         describeExcess(solid, outline, kInkAndOrnaments, "the picture lies outside the outline");
}

}  // namespace assets
