/*
 * Draws small SVG pictures, bakes them and reads the resulting shape sets back with the game's own
 * loader, so the baker and ShapeSet are tested against each other. The drawings carry the outlines
 * and materials; the expected fixtures are in points from the picture's centre. Further tests
 * cover clipping, baking again after a change, and the complaints about outlines that cannot be
 * used.
 */
#include <utility>

#include <gmock/gmock.h>

#include "bake/studio.h"
#include "shapes/shape_set.h"

namespace bake {
namespace {

using testing::ElementsAre;

class Bodies : public Studio {
 protected:
  pelko::ShapeTable table(const std::string& set) const {
    // Loads the file anew at each call, so a table taken after a second bake shows the new
    // content.
    return pelko::ShapeSet::load(baked_ / (set + ".json")).physicsData();
  }
};

TEST_F(Bodies, ReachTheGameInPointsFromTheCentreWithTheirMaterials) {
  // The view box is 80 by 40 for a picture of 40 by 20, so lengths halve. The bar from x 100 to
  // 180 becomes -20 to 20, and the radius 12 becomes 6. Scale 2 in the second body doubles that
  // back to 12.
  draw("pictures/drum", R"(
    <rect id="skin" x="100" width="80" height="10" bake:bounce="0.9"/>
    <circle id="hub" cx="140" cy="20" r="12"/>
    <bake:body set="formas" outline="#skin #hub" friction="0.2"/>
    <bake:body set="formas formas_guiss" outline="#hub" name="drum@2x" scale="2" density="3"/>)",
       R"(width="40" height="20" viewBox="100 0 80 40")");
  bake();

  // The drawing sets no filter, so these are the values the baker fills in.
  const platform::CollisionFilter filter{.categoryBits = 3, .maskBits = 65535, .groupIndex = 0};
  const platform::Fixture skin{.friction = 0.2,
                               .bounce = 0.9,
                               .filter = filter,
                               .shape = {{-20, -10}, {20, -10}, {20, -5}, {-20, -5}}};
  const platform::Fixture hub{.friction = 0.2, .filter = filter, .radius = 6};
  const platform::Fixture doubled{.density = 3, .filter = filter, .radius = 12};
  EXPECT_THAT(table("formas").get("drum"), ElementsAre(skin, hub));
  EXPECT_THAT(table("formas").get("drum@2x"), ElementsAre(doubled));
  EXPECT_THAT(table("formas_guiss").names(), ElementsAre("drum@2x"));
}

TEST_F(Bodies, EndAtTheEdgeOfTheirPicture) {
  // With the picture's centre at 20,10, its left edge cuts the slanted side at 0,10 and removes
  // the leg that hangs down at the far left. What remains is a single triangle.
  draw("pictures/ledge", R"(<bake:body set="formas" outline="#o"/>
    <polygon id="o" points="-20,0 20,0 0,10 -10,10 -10,60 -20,60"/>)");
  bake();
  const auto fixtures = table("formas").get("ledge");
  ASSERT_EQ(fixtures.size(), 1);
  using platform::Vec2;
  // The corner at which the baked outline starts is left open.
  EXPECT_THAT(fixtures[0].shape,
              testing::UnorderedElementsAre(Vec2{-20, -10}, Vec2{0, -10}, Vec2{-20, 0}));
}

TEST_F(Bodies, FollowTheirDrawings) {
  const auto wheel = [](const std::string& radius) {
    return "<bake:body set='formas' outline='#o'/><circle id='o' cx='20' cy='10' r='" + radius +
           "'/>";
  };
  draw("pictures/a", wheel("5"));
  draw("pictures/b", wheel("5"));
  bake();

  draw("pictures/a", wheel("7"));
  // Baking one picture must renew its body and keep those of the others in the same set.
  bake("a");
  EXPECT_EQ(table("formas").get("a").at(0).radius, 7);
  EXPECT_THAT(table("formas").names(), ElementsAre("a", "b"));

  // The drawing still exists but no longer declares a body, so a full bake has to drop the old
  // one.
  draw("pictures/b", "");
  bake();
  EXPECT_THAT(table("formas").names(), ElementsAre("a"));
}

TEST_F(Bodies, NameTheFileOfAnUnfitOutline) {
  // In the first case the sides 0,0 to 9,9 and 9,0 to 0,9 cross at 4.5,4.5. The circle without a
  // centre sits at 0,0, and the last case declares the same body in the same set twice.
  for (const auto& [content, expected] : std::initializer_list<std::pair<std::string, std::string>>{
           {"<polygon id='o' points='0,0 9,9 9,0 0,9'/>", "#o: the outline crosses itself"},
           {"<polygon id='o' points='0,0 9,9 9'/>", "no y"},
           {"<circle id='o' r='5'/>", "about the picture's centre"},
           {"<rect id='o' x='40' width='5' height='5'/>", "outside the picture"},
           {"<path id='o'/>", "an outline is a <polygon>"},
           {"<g transform='scale(2)'><rect id='o' width='5' height='5'/></g>", "transform"},
           {"", "#o: no element has that id"},
           {"<rect id='o' width='5' height='5' bake:density='-1'/>", "negative"},
           {"<rect id='o' width='5' height='5'/><bake:body set='forms' outline='#o'/>", "no set"},
           {"<rect id='o' width='5' height='5'/><bake:body set='formas' outline='#o'/>", "already"},
       }) {
    draw("pictures/rock", "<bake:body set='formas' outline='#o'/>" + content);
    EXPECT_THAT(complaint(), testing::ContainsRegex("rock.svg:2: .*" + expected));
  }
}

}  // namespace
}  // namespace bake
