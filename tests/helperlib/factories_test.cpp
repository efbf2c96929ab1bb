/*
 * Tests the factory calls of the library: where they put an object, which group it joins, and how
 * colours, strokes, speeds and sprite sequences reach it. One generic check runs over the
 * factories twice, with defaults and with every common field set, and returns the size for
 * comparison. Sprites are read from a small frame file that newSprite() in the fixture writes
 * first. Their playback is then followed as a string of frame numbers, one digit for each frame of
 * the game.
 */
#include "helperlib/fixture.h"
#include "platform/storage/files.h"

namespace helper {
namespace {

using platform::Color;
using platform::Rect;
using platform::Size;

class HelperFactoriesTest : public LibraryTest {
 protected:
  /// Of a sheet of five frames, the first four.
  Ref<Grouped<platform::Sprite>> newSprite(const platform::SpriteSequence& sequence) {
    nlohmann::json frames;
    for (int i = 0; i < 5; ++i) {
      // Each frame is one taller than the last, so the size or source of a sprite tells which
      // frame it shows. The fifth lies outside the set of four asked for below.
      frames.push_back({{"x", 10 * i}, {"y", 2}, {"width", 10}, {"height", 20 + i}});
    }
    platform::writeFile(assets.root() / "yeti.json", nlohmann::json{{"frames", frames}}.dump());
    return library.newSprite(
        {.sheet = "yeti.png", .set = "yeti", .noOfFrames = 4, .sprite = sequence});
  }

  std::string framesShown(const Ref<platform::Sprite>& sprite, int count) {
    std::string shown;
    // Notes the frame before time moves on, so the first digit is the frame shown at the start.
    for (int i = 0; i < count; ++i, run(kFrame)) shown += std::to_string(sprite->currentFrame());
    return shown;
  }
};

TEST_F(HelperFactoriesTest, EveryFactoryPlacesItsObjectByTheCommonFields) {
  borrow("ball.png");
  const auto group = runtime.stage->add<Group>();
  const auto check = [&]<typename Object, typename Params>(
                         Object (Library::*factory)(const Params&), Params params) {
    const Object plain = (library.*factory)(params);
    EXPECT_EQ(std::tuple(plain->x, plain->y, plain->alpha, plain->isVisible, plain->parent()),
              std::tuple(240, 160, 1, true, &*runtime.stage));
    // Zero and false are chosen on purpose: a factory must take them as given values and not fall
    // back on its defaults.
    params.x = 0;
    params.y = 7;
    params.alpha = 0;
    params.isVisible = false;
    params.group = group;
    const Object given = (library.*factory)(params);
    EXPECT_EQ(std::tuple(given->x, given->y, given->alpha, given->isVisible, given->parent()),
              std::tuple(0, 7, 0, false, &*group));
    EXPECT_EQ(given->group, group);
    return plain->size();
  };
  const Size natural = assets.pictureSize("ball.png");
  // Without this, two empty sizes would agree and the comparisons below would prove nothing.
  ASSERT_GT(natural.width, 0);
  // Called for the yeti.json it writes, which the sprite in the list below needs.
  newSprite({});

  // Images and clips keep the natural size of the picture and ignore the 3 by 4; the two calls
  // after them that differ by name take it.
  EXPECT_EQ(check(&Library::newImage, {"ball.png", 3, 4}), natural);
  EXPECT_EQ(check(&Library::newImageRect, {"ball.png", 3, 4}), (Size{3, 4}));
  EXPECT_EQ(check(&Library::newClip, {{"ball.png"}, 3, 4}), natural);
  EXPECT_EQ(check(&Library::newRetinaClip, {{"ball.png"}, 3, 4}), (Size{3, 4}));
  EXPECT_EQ(check(&Library::newSprite, {"yeti.png", "yeti", 4}), (Size{10, 20}));
  EXPECT_EQ(check(&Library::newText, {"Pelko", "", 30}), fonts.measure("Pelko", "", 30));
  // Here and in the next three calls the leading 10, 10 do not decide the position: check() still
  // expects (240, 160).
  EXPECT_EQ(check(&Library::newRect, {10, 10, 50, 20}), (Size{50, 20}));
  EXPECT_EQ(check(&Library::newRoundedRect, {10, 10, 50, 20}), (Size{50, 20}));
  EXPECT_EQ(check(&Library::newCircle, {10, 10, 4}), (Size{8, 8}));
  EXPECT_EQ(check(&Library::newLine, {10, 10, 40, 50}), (Size{30, 40}));
  EXPECT_EQ(check(&Library::newButton, {{"ball.png"}}), natural);

  group->remove();
  // The group is gone, so there must be no object at all, rather than one placed on the stage.
  EXPECT_FALSE(library.newRect({.group = group})) << "it turned up outside its group";
}

TEST_F(HelperFactoriesTest, ColoursStrokesAndSpeedsReachTheObject) {
  const auto rounded =
      library.newRoundedRect({.cornerRadius = 5, .strokeWidth = 2, .fillR = 1, .strokeB = 2});
  // Colour channels that were not given are 255, for the fill and the stroke alike.
  EXPECT_EQ(std::tuple(rounded->cornerRadius, rounded->strokeWidth, rounded->fill, rounded->stroke),
            std::tuple(5, 2, Color{1, 255, 255}, Color{255, 255, 2}));
  // A plain rectangle accepts the same field but keeps square corners.
  EXPECT_EQ(library.newRect({.cornerRadius = 5})->cornerRadius, 0);
  EXPECT_EQ(library.newCircle({.fillG = 0})->fill, (Color{255, 0, 255}));
  EXPECT_EQ(library.newText({.R = 1, .B = 3})->style.color, (Color{1, 255, 3}));

  const auto line = library.newLine({.fillB = 3, .fillA = 4, .width = 6});
  EXPECT_EQ(std::tuple(line->color, line->width), std::tuple(Color{255, 255, 3, 4}, 6));

  EXPECT_EQ(library.newClip({})->speed, 1);
  // A speed of 0 is a value of its own and must not turn into the default 1.
  EXPECT_EQ(library.newClip({.speed = 0})->speed, 0);
}

TEST_F(HelperFactoriesTest, ASpritePlaysItsSequenceWithinItsFrameSet) {
  // 200 ms are six frames of the game for three of the sprite, so each is shown twice.
  EXPECT_EQ(framesShown(newSprite({"walk", 1, 3, 200ms, 0}), 9), "112233112");
  // Four frames in two steps: the sprite moves on by two each time and shows the first and third.
  EXPECT_EQ(framesShown(newSprite({"fast", 1, 4, 2 * kFrame, 0}), 4), "1313");
  // Four frames to a pass of three frames of the game: each pass skips its last.
  EXPECT_EQ(framesShown(newSprite({"uneven", 1, 4, 100ms, 0}), 7), "1231231");
  // A thousand passes of a millisecond: over by the end of the second, on the last frame.
  const auto blur = newSprite({"blur", 1, 4, 1ms, 1000});
  // A step of 33⅓ ms moves a third of a pass further on, which gives 1, 2, 3 in turn. After 30
  // steps the second is over and the 4 stays.
  EXPECT_EQ(framesShown(blur, 32), "12312312312312312312312312312344");
  EXPECT_FALSE(blur->isPlaying());

  const auto sprite = newSprite({"twice", 3, 5, 0ms, 2});
  // The sequence asks for frames 3 to 5, but the set ends at 4, so two frames are left. With a
  // time of zero each lasts one step, and after two passes the last one stays.
  EXPECT_EQ(framesShown(sprite, 7), "3434444");
  EXPECT_FALSE(sprite->isPlaying());
  // Frame 4 starts at x 30 and y 2 and is 10 wide and 23 high.
  EXPECT_EQ(sprite->source, (Rect{30, 2, 40, 25}));
}

TEST_F(HelperFactoriesTest, ChangeAnimActsOnTheLatestSpriteOnly) {
  // Empty until the first sprite exists, so calling it before then would throw if it is a
  // std::function.
  EXPECT_FALSE(library.changeAnim);
  const auto first = newSprite({"stand", 1, 1});
  const auto second = newSprite({"stand", 1, 1});
  library.changeAnim({"stand", 2, 3});
  EXPECT_EQ(framesShown(second, 3), "232");
  // The later sprite has taken over changeAnim, so the first keeps its own sequence.
  EXPECT_EQ(first->currentFrame(), 1);
}

TEST_F(HelperFactoriesTest, ASpriteWithMalformedFrameDataIsEmpty) {
  // A frame whose x is text and whose other fields are absent.
  platform::writeFile(assets.root() / "torn.json", R"({"frames": [{"x": "left"}]})");
  EXPECT_THAT(consoleOf([&] {
                const auto sprite = library.newSprite({.set = "torn", .noOfFrames = 3});
                // The sequence has no frames to show, and stepping through it must still work. The
                // message names the set, so the bad data can be found.
                run(1s);
                EXPECT_EQ(sprite->size(), Size{});
              }),
              testing::HasSubstr("torn"));
}

}  // namespace
}  // namespace helper
