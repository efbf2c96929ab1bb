/*
 * Writes small shape files, loads them and checks the fixtures that come out. A set is loaded from
 * a file and hands out tables, each with its own scale; bodies are then looked up in a table by
 * name. Unknown bodies either throw or fall back to a box, and the set remembers the names it
 * lacked.
 */
#include "shapes/shape_set.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/storage/scratch_directory.h"

namespace pelko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The outline is spliced in after the filter, so it has to bring its own leading comma; an empty
// one gives a fixture without any outline.
std::string fixture(const std::string& outline) {
  return R"({"pe_fixture_id": "", "density": 2, "friction": 0.25, "bounce": 0.75,
             "filter": {"categoryBits": 3, "maskBits": 5, "groupIndex": -1})" +
         outline + "}";
}

ShapeSet load(const std::string& json) {
  const platform::ScratchDirectory folder;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is read.
  std::ofstream(folder.path() / "formas.json") << json;
  return ShapeSet::load(folder.path() / "formas.json");
}

ShapeSet sledge() {
  return load(R"({"trineo": [)" + fixture(R"(, "shape": [0, -1, 4, 2, -3, 2])") + "," +
              fixture(R"(, "radius": 5)") + "]}");
}

TEST(ShapeSet, ABodyThatTheSetLacksIsThePicturesBoxLoggedOnce) {
  const ShapeSet set = sledge();
  const ShapeTable table = set.physicsData(2);
  EXPECT_EQ(table.getOrBox("trineo", {}), table.get("trineo"));
  testing::internal::CaptureStderr();
  // The box keeps its size although the table doubles its outlines.
  const auto box = table.getOrBox("rueda", {-5, -3, 5, 3});
  table.getOrBox("rueda", {-5, -3, 5, 3});
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(console, '\n'), 1);
  EXPECT_THAT(console, HasSubstr("\"rueda\""));
  EXPECT_THAT(set.missingNames(), ElementsAre("rueda"));
  ASSERT_EQ(box.size(), 1);
  EXPECT_THAT(box[0].shape, ElementsAre(platform::Vec2{-5, -3}, platform::Vec2{5, -3},
                                        platform::Vec2{5, 3}, platform::Vec2{-5, 3}));
  EXPECT_EQ(box[0].radius, std::nullopt);
}

TEST(ShapeSet, ScalesOutlinesAndNothingElseForEachTableAnew) {
  const ShapeSet set = sledge();
  const ShapeTable plain = set.physicsData();
  const ShapeTable doubled = set.physicsData(2);

  platform::Fixture polygon{.density = 2, .friction = 0.25, .bounce = 0.75, .filter = {3, 5, -1}};
  platform::Fixture circle = polygon;
  // Twice the loaded points, as 4, 2 becomes 8, 4, and the radius goes from 5 to 10; density,
  // friction and bounce stay.
  polygon.shape = {{0, -2}, {8, 4}, {-6, 4}};
  circle.radius = 10;
  EXPECT_THAT(doubled.get("trineo"), ElementsAre(polygon, circle));
  // Asked again, since scaling must not pile up from one call to the next.
  EXPECT_THAT(doubled.get("trineo"), ElementsAre(polygon, circle));

  polygon.shape = {{0, -1}, {4, 2}, {-3, 2}};
  circle.radius = 5;
  EXPECT_THAT(plain.get("trineo"), ElementsAre(polygon, circle));
}

TEST(ShapeSet, NamesAnUnknownBodyAndItsSet) {
  const ShapeTable table = sledge().physicsData();
  EXPECT_THAT([&] { table.get("trineo.png"); },
              ThrowsMessage<std::out_of_range>(HasSubstr("formas has no body \"trineo.png\"")));
}

TEST(ShapeSet, NamesAMissingOrDamagedFile) {
  const auto namesTheFile = ThrowsMessage<std::runtime_error>(HasSubstr("formas.json"));
  EXPECT_THAT([] { ShapeSet::load("nowhere/formas.json"); }, namesTheFile);
  // In turn: cut-off JSON, a fixture with nothing but a radius, no outline at all, seven
  // coordinates, which leave a point without its y, and both a polygon and a circle at once.
  for (const std::string& record : {std::string("{"), std::string(R"({"radius": 1})"), fixture(""),
                                    fixture(R"(, "shape": [0, 0, 1, 0, 1, 1, 2])"),
                                    fixture(R"(, "shape": [0, 0, 1, 0, 1, 1], "radius": 1)")}) {
    EXPECT_THAT([&] { load(R"({"palo": [)" + record + "]}"); }, namesTheFile) << record;
  }
}

}  // namespace
}  // namespace pelko
