/*
 * Checks the baked assets that the game loads, and then the checker itself. Picture files are
 * measured against the sizes listed in pictures.json, and every body of both shape sets is
 * compared with the pixels of its picture through describeStraying. The last test feeds that
 * function a made-up picture, to show that it accepts a close outline and reports a loose one.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "assets/silhouette.h"
#include "platform/backend/host.h"
#include "shapes/shape_set.h"
#include "support/png_file.h"

namespace assets {
namespace {

using testing::HasSubstr;

std::filesystem::path baked(const std::string& name) {
  return platform::assetsFolder() / name;
}

TEST(BakedAssets, EveryPictureComesInThreeSizes) {
  const auto pictures = nlohmann::json::parse(std::ifstream(baked("pictures.json")));
  // An empty list would let the loops below pass without checking a thing.
  ASSERT_FALSE(pictures.empty());
  for (const auto& [name, size] : pictures.items()) {
    for (const auto& [suffix, scale] : {std::pair{".png", 1}, {"@2x.png", 2}, {"@4x.png", 4}}) {
      const auto png = support::readPng(baked(name + suffix), support::PngDepth::kHeader);
      // The size in points is rounded up before it is scaled: a width of 10.5 gives 11, 22 and 44
      // pixels, not 42 for the largest.
      EXPECT_EQ(png.width, scale * std::ceil(size.at("width").get<double>())) << name << suffix;
      EXPECT_EQ(png.height, scale * std::ceil(size.at("height").get<double>())) << name << suffix;
    }
  }
}

class Outlines : public testing::TestWithParam<const char*> {};

TEST_P(Outlines, FollowTheirPictures) {
  const auto set = pelko::ShapeSet::load(baked(std::string(GetParam()) + ".json"));
  for (const std::string& name : set.physicsData().names()) {
    // A body named "@2x" is measured in the pixels of that file.
    const bool doubled = name.ends_with("@2x");
    const auto picture = support::readPng(baked(name + (doubled ? ".png" : "@2x.png")));
    // The checker expects points and a picture of two pixels to the point. A doubled body is in
    // pixels, so it is halved; the others are in points already.
    const auto straying = describeStraying(set.physicsData(doubled ? 0.5 : 1).get(name), picture);
    EXPECT_TRUE(straying.empty()) << name << ": " << straying;
  }
}

INSTANTIATE_TEST_SUITE_P(BakedAssets, Outlines, testing::Values("formas", "formas_guiss"),
                         [](const auto& set) { return set.param; });

TEST(Silhouette, AllowsForInkButNotForAStrayOutline) {
  // 100 by 50 points: solid on the left, a see-through shade on the right.
  support::PngFile picture{.width = 200, .height = 100};
  for (int pixel = 0; pixel < 200 * 100; ++pixel) {
    // An alpha of 204 is below the checker's limit of 217, so the solid part ends at the centre, x
    // = 0.
    picture.pixels.push_back({0, 0, 0, std::uint8_t(pixel % 200 < 100 ? 255 : 204)});
  }
  const auto straying = [&](float left, float right) {
    return describeStraying({{.shape = {{left, -24}, {right, -24}, {right, 24}, {left, 24}}}},
                            picture);
  };
  // The solid part spans -50 to 0. An outline reaching to 4 has a strip 2 points wide past the
  // margin of 2, about 4% of its width where 1% is allowed. One that stops at -8 leaves 5 of 50
  // points of ink past the margin of 3, or 10% where 6% is allowed.
  EXPECT_EQ(straying(-49, -1), "");
  EXPECT_THAT(straying(-49, 4), HasSubstr("over thin air"));
  EXPECT_THAT(straying(-54, -1), HasSubstr("over thin air"));
  EXPECT_THAT(straying(-49, -8), HasSubstr("outside the outline"));
}

}  // namespace
}  // namespace assets
