#include "bake/bodies/convex_split.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "bake/error.h"

namespace bake {
namespace {

constexpr double kImpossible = std::numeric_limits<double>::infinity();
constexpr double kRoundingNoise = 1e-6;

/// Indices into the outline, in rising order, which is also the order round the piece.
using Piece = std::vector<std::size_t>;

/// A cut between two vertices of the outline.
struct Cut {
  std::size_t from = 0;
  std::size_t to = 0;
  /// Of the thinner of the triangles on its two sides.
  double thinness = 0;
};

struct Triangulation {
  std::vector<Piece> pieces;
  std::vector<Cut> cuts;
};

double thinness(Point a, Point b, Point c) {
  const double twiceArea = turn(a, b, c);
  const double perimeter = distance(a, b) + distance(b, c) + distance(c, a);
  return twiceArea > kRoundingNoise ? perimeter * perimeter / twiceArea : kImpossible;
}

// Finds the triangles that are least thin in sum. Triangles that all run clockwise cannot overlap
// or leave a simple outline, so no cut needs to be tested against its edges.
Triangulation triangulate(const Polygon& outline) {
  struct Best {
    double cost = 0;
    std::size_t apex = 0;
  };
  const std::size_t count = outline.size();
  std::vector best(count, std::vector<Best>(count));
  for (std::size_t span = 2; span < count; ++span) {
    for (std::size_t from = 0, to = span; to < count; ++from, ++to) {
      best[from][to] = {kImpossible, from + 1};
      for (std::size_t apex = from + 1; apex < to; ++apex) {
        const double cost = best[from][apex].cost + best[apex][to].cost +
                            thinness(outline[from], outline[apex], outline[to]);
        if (cost < best[from][to].cost) best[from][to] = {cost, apex};
      }
    }
  }

  Triangulation result;
  for (std::vector<Cut> open = {{0, count - 1}}; !open.empty();) {
    const auto [from, to, outerThinness] = open.back();
    open.pop_back();
    if (to - from < 2) continue;
    const std::size_t apex = best[from][to].apex;
    const double own = thinness(outline[from], outline[apex], outline[to]);
    if (!result.pieces.empty()) result.cuts.push_back({from, to, std::max(own, outerThinness)});
    result.pieces.push_back({from, apex, to});
    open.insert(open.end(), {{from, apex, own}, {apex, to, own}});
  }
  return result;
}

Polygon corners(const Piece& piece, const Polygon& outline) {
  Polygon polygon;
  for (const std::size_t index : piece) polygon.push_back(outline[index]);
  return simplified(std::move(polygon), kRoundingNoise);
}

bool fitsAFixture(const Polygon& polygon) {
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (turn(polygon[i], polygon[(i + 1) % count], polygon[(i + 2) % count]) <= 0) return false;
  }
  return count <= kMostVertices;
}

// Undoes every cut that is not needed. Those beside slivers go first, while there is most room.
std::vector<Piece> merged(Triangulation triangulation, const Polygon& outline) {
  std::vector<Piece> pieces = std::move(triangulation.pieces);
  std::vector<Cut>& cuts = triangulation.cuts;
  std::ranges::stable_sort(cuts, std::greater(), &Cut::thinness);
  for (const Cut& cut : cuts) {
    const auto borders = [&](const Piece& piece) {
      return std::ranges::binary_search(piece, cut.from) &&
             std::ranges::binary_search(piece, cut.to);
    };
    const auto first = std::ranges::find_if(pieces, borders);
    const auto second = std::find_if(first + 1, pieces.end(), borders);
    Piece both;
    std::ranges::set_union(*first, *second, std::back_inserter(both));
    if (!fitsAFixture(corners(both, outline))) continue;
    *first = std::move(both);
    pieces.erase(second);
  }
  return pieces;
}

}  // namespace

std::vector<Polygon> splitConvex(const Polygon& outline, double finestDetail) {
  Polygon clean = simplified(outline, finestDetail);
  if (clean.size() < 3) throw Error("the outline has no area");
  requireSimple(clean);
  if (signedArea(clean) < 0) std::ranges::reverse(clean);

  std::vector<Polygon> polygons;
  for (const Piece& piece : merged(triangulate(clean), clean)) {
    polygons.push_back(simplified(corners(piece, clean), finestDetail));
    if (signedArea(polygons.back()) <= 0) {
      const Point near = clean[piece[1]];
      throw Error(fmt::format("the outline is too thin near {},{}", near.x, near.y));
    }
  }
  return polygons;
}

}  // namespace bake
