/*
 * Spawns objects from parameter sets and checks the node, the record kept for it, its physics body
 * and its place in a spawn list. The fixture provides a picture and one list, which the tests pass
 * as index; fixturesOf() picks out of the shared world the fixtures of one object. Several tests
 * reuse a parameter set and add to it step by step, so the order of their statements matters.
 */
#include "helperlib/fixture.h"

namespace helper {
namespace {

using platform::Fixture;
using platform::Size;
using testing::ElementsAre;

class HelperSpawnerTest : public LibraryTest {
 protected:
  HelperSpawnerTest() { borrow("ball.png"); }

  std::vector<Fixture> fixturesOf(const Ref<Node>& object) {
    std::vector<Fixture> fixtures;
    world.forEachFixture([&](const Node& node, const Fixture& fixture) {
      // Compares addresses, since other objects in the same world may have equal fixtures. An
      // object without a body gives an empty list, on which at(0) throws.
      if (&node == &*object) fixtures.push_back(fixture);
    });
    return fixtures;
  }

  const SpawnList list = newSpawnList();
};

TEST_F(HelperSpawnerTest, MakesEachDisplayTypeAndRecordsItsAttributes) {
  const Size natural = assets.pictureSize("ball.png");
  // Pictures and clips keep their natural size and ignore the 50 by 30 asked for. A circle without
  // a radius measures 40 across, a line spans up to (8, 9), and an unknown type gives an object
  // without size that still gets its record.
  const std::pair<std::string, Size> cases[] = {
      {"Image", natural},   {"Clip", natural}, {"Rect", {50, 30}}, {"RoundedRect", {50, 30}},
      {"Circle", {40, 40}}, {"Line", {8, 9}},  {"Blob", {0, 0}}};
  for (const auto& [type, size] : cases) {
    SCOPED_TRACE(type);
    const auto object = library.spawnObject({.index = list,
                                             .displayType = type,
                                             .image = "ball.png",
                                             .width = 50,
                                             .height = 30,
                                             .cornerRadius = 5,
                                             .x2 = 8,
                                             .y2 = 9,
                                             .fillR = 0,
                                             .x = 3,
                                             .rotation = 45,
                                             .id = 7});
    EXPECT_EQ(object->size(), size);
    // The y of 160 and the name "None" are defaults, as the parameters set neither.
    EXPECT_EQ(std::tuple(object->x, object->y, object->rotation, object->myName),
              std::tuple(3, 160, 45, "None"));
    const SpawnRecord& record = *spawnRecordOf(*object);
    EXPECT_EQ(std::tuple(record.displayType, record.id, record.isFixedRotation),
              std::tuple(type, 7, true));
    EXPECT_FALSE(record.body);
    if (const auto rectangle = object.as<platform::Rectangle>()) {
      EXPECT_EQ(rectangle->cornerRadius, type == "RoundedRect" ? 5 : 0);
      EXPECT_EQ(rectangle->fill.r, type == "Blob" ? 255 : 0);
    }
  }
  EXPECT_EQ(spawnRecordOf(*newPlank()), nullptr);
}

TEST_F(HelperSpawnerTest, ABodyIsACircleElseTheShapeElseTheBounds) {
  SpawnParams params = {.index = list, .displayType = "Rect", .width = 10, .height = 6};
  params.hasBody = true;
  // Without a shape the body takes the object's bounds around its center: 10 by 6 gives corners at
  // 5 and 3 to either side.
  EXPECT_THAT(fixturesOf(library.spawnObject(params)).at(0).shape,
              ElementsAre(Vec2{-5, -3}, Vec2{5, -3}, Vec2{5, 3}, Vec2{-5, 3}));

  params.shape = {{0, 0}, {9, 0}, {0, 9}};
  params.friction = 0.25;
  params.density = 2;
  params.bounce = 0.5;
  params.isSensor = true;
  EXPECT_THAT(
      fixturesOf(library.spawnObject(params)),
      ElementsAre(Fixture{
          .density = 2, .friction = 0.25, .bounce = 0.5, .shape = params.shape, .isSensor = true}));

  // The shape is still set, so this shows that a circle goes before it. The radius is the default
  // of 20, not one derived from the 10 by 6 rectangle.
  params.isBodyCircular = true;
  EXPECT_EQ(fixturesOf(library.spawnObject(params)).at(0).radius, 20);
}

TEST_F(HelperSpawnerTest, OnlyADynamicBodyFallsEvenWithoutADensity) {
  // Both objects start at the same place; as sensors they don't push each other away.
  SpawnParams params = {.index = list, .image = "ball.png", .hasBody = true, .isSensor = true};
  const auto fixed = library.spawnObject(params);
  params.bodyType = platform::BodyType::dynamic;
  const auto dynamic = library.spawnObject(params);
  run(1s);
  EXPECT_EQ(fixed->y, 160);
  EXPECT_GT(dynamic->y, 260);
}

TEST_F(HelperSpawnerTest, AClipPlaysOnlyWhenAskedTo) {
  for (const bool startAnim : {false, true}) {
    const auto clip = library.spawnObject({.index = list,
                                           .displayType = "Clip",
                                           .image = std::vector<std::string>(9, "ball.png"),
                                           .startAnim = startAnim});
    run(8 * kFrame);
    // After 8 frames a started clip has moved on by three pictures, so it changes more slowly than
    // the stage. Otherwise it stays on picture 1.
    EXPECT_EQ(clip.as<platform::Clip>()->currentFrame(), startAnim ? 4 : 1);
  }
}

TEST_F(HelperSpawnerTest, StoresAfterTheIndexAndRemovesOneObjectACall) {
  const SpawnParams toList = {.index = list, .indexTable = list, .displayType = "Rect"};
  const auto first = library.spawnObject(toList);
  const auto second = library.spawnObject(toList);
  const auto stray = library.spawnObject({.index = list, .displayType = "Rect"});
  EXPECT_THAT(*list, ElementsAre(first, second));
  // The index list only tells how many places to leave free: it holds two objects, so the stray
  // goes third into a table of its own, after two empty entries.
  EXPECT_THAT(*spawnRecordOf(*stray)->indexTable, ElementsAre(Ref<Node>(), Ref<Node>(), stray));

  // Takes the last object off the stage and out of the list; references to it turn empty.
  EXPECT_EQ(library.removeAllSpawnedObjects(list).indexTable, list);
  EXPECT_THAT(*list, ElementsAre(first));
  EXPECT_TRUE(first && !second);

  // Removed behind the list's back, the object leaves a dead entry. The first call below clears
  // it, and the second has to cope with an empty list.
  first->remove();
  for (int call = 0; call < 2; ++call) library.removeAllSpawnedObjects(list);
  EXPECT_TRUE(list->empty());
  EXPECT_EQ(library.removeAllSpawnedObjects(spawnRecordOf(*stray)->indexTable).indexTable->size(),
            2U);
}

}  // namespace
}  // namespace helper
