/*
 * Splits outlines with splitConvex and judges the pieces by handing them to Box2D itself. ring
 * builds round outlines, plain or ragged, and expectSoundPieces checks the pieces of an outline
 * one by one and then as a whole. The last test feeds outlines that enclose nothing or touch
 * themselves, which must end in an Error.
 */
#include "bake/bodies/convex_split.h"

#include <algorithm>
#include <numbers>
#include <random>

#include <box2d/b2_polygon_shape.h>
#include <gmock/gmock.h>

#include "bake/error.h"

namespace bake {
namespace {

constexpr double kPointsPerMetre = 30;

// The radius is asked for anew at each corner, so a constant gives a regular ring and a random one
// a ragged rock. Corners are rounded to whole units: corner 1 of ring(8, 50) lands on (35, 35).
Polygon ring(int corners, const auto& radius) {
  Polygon polygon;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners;
    const double reach = radius();
    polygon.push_back({std::round(reach * std::cos(angle)), std::round(reach * std::sin(angle))});
  }
  return polygon;
}

// Box2D keeps every vertex only if the piece is convex and none is too near another.
void expectSoundPieces(const Polygon& outline, const std::vector<Polygon>& pieces) {
  double area = 0;
  for (const Polygon& piece : pieces) {
    // This comes before Set, which asserts on too many vertices. A failed ASSERT leaves only this
    // helper, not the test that called it.
    ASSERT_LE(piece.size(), b2_maxPolygonVertices);
    // The area must be positive whichever way the outline winds.
    ASSERT_GT(signedArea(piece), 0.1);
    area += signedArea(piece);
    std::vector<b2Vec2> metres;
    for (const Point p : piece) metres.emplace_back(p.x / kPointsPerMetre, p.y / kPointsPerMetre);
    b2PolygonShape shape;
    shape.Set(metres.data(), int(metres.size()));
    EXPECT_EQ(shape.m_count, piece.size());
  }
  // Gaps or overlaps between pieces would show here as a sum that is off by more than 0.2%.
  EXPECT_NEAR(area, std::abs(signedArea(outline)), area / 500);
}

TEST(ConvexSplit, MakesFewPiecesOfEitherWinding) {
  struct Case {
    const char* name;
    Polygon outline;
    std::size_t mostPieces;
  };
  // Each case is a copy, because the list's elements are const and the outline is reversed below.
  for (Case each : std::initializer_list<Case>{
           {"untidy box", {{0, 0}, {5, 0}, {9, 0}, {9, 0.01}, {9, 9}, {0, 9}, {0, 0}}, 1},
           {"L", {{0, 0}, {10, 0}, {10, 50}, {60, 50}, {60, 60}, {0, 60}}, 2},
           {"U", {{0, 0}, {9, 0}, {9, 50}, {51, 50}, {51, 0}, {60, 0}, {60, 60}, {0, 60}}, 3},
           {"T", {{0, 0}, {60, 0}, {60, 9}, {35, 9}, {35, 60}, {25, 60}, {25, 9}, {0, 9}}, 3},
           {"octagon", ring(8, [] { return 50; }), 1},
           {"boulder", ring(24, [] { return 90; }), 5},
       }) {
    SCOPED_TRACE(each.name);
    for (int winding = 0; winding < 2; ++winding) {
      const auto pieces = splitConvex(each.outline);
      expectSoundPieces(each.outline, pieces);
      EXPECT_LE(pieces.size(), each.mostPieces);
      std::ranges::reverse(each.outline);
    }
  }
}

TEST(ConvexSplit, CopesWithRaggedRocks) {
  std::mt19937 random(7);
  for (int rock = 0; rock < 200; ++rock) {
    SCOPED_TRACE(rock);
    // Roughness grows from 1 to 100: rock 0 has every corner at 130, rock 199 has them between 31
    // and 130.
    const int roughness = 1 + rock / 2;
    const Polygon outline = ring(5 + rock % 45, [&] { return 130.0 - random() % roughness; });
    expectSoundPieces(outline, splitConvex(outline));
  }
}

TEST(ConvexSplit, RefusesWhatCannotBeSolid) {
  for (const auto& [outline, complaint] : std::initializer_list<std::pair<Polygon, const char*>>{
           {{{0, 0}, {9, 9}, {9, 0}, {0, 9}}, "crosses itself"},
           {{{0, 0}, {20, 0}, {20, 9}, {10, 0}, {0, 9}}, "crosses itself"},
           {{{0, 0}, {5, 0.01}, {9, 0}}, "no area"},
           {{}, "no area"},
       }) {
    const auto attempt = [outline = outline] { splitConvex(outline); };
    EXPECT_THAT(attempt, testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace bake
