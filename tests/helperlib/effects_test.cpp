/*
 * Tests the named effects and the motion calls they share their defaults with. The name table is
 * first compared with a list kept in a text file, then each basic effect is checked by the full
 * pose in which it ends. Later tests cover what an effect does on the way: which axes it holds,
 * when it reports completion and what it does to tweens already running. Planks start upright at
 * (100, 120), and most expected values follow from that and the 480 by 320 stage.
 */
#include <array>
#include <fstream>
#include <iterator>

#include "helperlib/effect_names.h"
#include "helperlib/fixture.h"

namespace helper {
namespace {

using HelperEffectsTest = LibraryTest;

/// x, y, xScale, yScale, rotation and alpha.
using Pose = std::array<float, 6>;

// The order must match the poses written out in the tests, as they are compared number by number.
Pose poseOf(const Ref<Node>& node) {
  return {node->x, node->y, node->xScale, node->yScale, node->rotation, node->alpha};
}

TEST_F(HelperEffectsTest, KnowsExactlyTheListedNamesAndWhatTheirWordsSay) {
  std::ifstream list(PELKO_SOURCE_DIR "/tests/helperlib/effect_names.txt");
  const std::vector<std::string> names(std::istream_iterator<std::string>(list), {});
  ASSERT_EQ(names.size(), 86U);
  // Equal sizes rule out extra names in the table. A listed name that the table lacked would leave
  // the alpha at 0.5 and fail in the loop.
  EXPECT_EQ(effectsByName().size(), names.size());

  for (const std::string& name : names) {
    // Shake pays no heed to the effect time, so it would not be over after one frame.
    if (name == "Shake") continue;
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    const auto plank = newPlank();
    // Neither start value is an end value of a turn or a fade, so it shows whether the effect has
    // touched them.
    plank->rotation = 10;
    plank->alpha = 0.5;
    library.applyEffect({.target = plank, .effectType = name, .effectTime = 0ms});
    run(kFrame);
    // Anti is looked for first, so that a name holding both words counts as a turn backwards. A
    // name with neither must leave the 10 degrees alone.
    EXPECT_EQ(plank->rotation, has("Anti") ? -360 : has("Rotate") ? 360 : 10) << name;
    // Effects that do not fade out bring the plank to full alpha, even if their name says nothing
    // of it.
    EXPECT_EQ(plank->alpha, has("FadeOut") ? 0 : 1) << name;
  }
}

TEST_F(HelperEffectsTest, EachBaseEndsWhereItShouldAfterHalfASecond) {
  // The slides end 40 beyond the edge they leave by, as with 480 + 40 = 520. Scaling takes its
  // default for x, 1.5 or 0.5, while y is the 3 passed below in both.
  const std::pair<std::string, Pose> cases[] = {
      {"SlideToCenterX", {240, 120, 1, 1, 0, 1}},     {"SlideToCenterY", {100, 160, 1, 1, 0, 1}},
      {"SlideToCenterXAndY", {240, 160, 1, 1, 0, 1}}, {"SlideOffRight", {520, 120, 1, 1, 0, 1}},
      {"SlideOffLeft", {-40, 120, 1, 1, 0, 1}},       {"SlideOffTop", {100, -40, 1, 1, 0, 1}},
      {"SlideOffBottom", {100, 360, 1, 1, 0, 1}},     {"ScaleUp", {100, 120, 1.5, 3, 0, 1}},
      {"ScaleDown", {100, 120, 0.5, 3, 0, 1}},        {"FadeOut", {100, 120, 1, 1, 0, 0}}};
  for (const auto& [name, pose] : cases) {
    const auto plank = newPlank();
    int completions = 0;
    library.applyEffect({.target = plank, .effectType = name, .scaleByY = 3, .onCompleteDo = [&] {
                           ++completions;
                         }});
    // One frame short of the default 500 ms, to show that completion comes neither early nor
    // twice.
    run(500ms - kFrame);
    EXPECT_EQ(completions, 0) << name;
    run(kFrame);
    EXPECT_EQ(completions, 1) << name;
    EXPECT_EQ(poseOf(plank), pose) << name;
  }
}

TEST_F(HelperEffectsTest, AFadeHoldsThePositionAndASlideLeavesTheOtherAxisFree) {
  for (const auto& [name, y] : {std::pair{"FadeIn", 120}, {"SlideOffLeft", 7}}) {
    const auto plank = newPlank();
    library.applyEffect({.target = plank, .effectType = name});
    // Moves the plank while the effect runs. The fade sets the position again in each frame and
    // pulls y back to 120; the slide drives x alone and lets the 7 stand.
    plank->y = 7;
    run(kFrame);
    EXPECT_EQ(plank->y, y) << name;
  }
}

TEST_F(HelperEffectsTest, ShakeRocksInThreeStepsWhateverTheTime) {
  const auto plank = newPlank();
  plank->alpha = 0.5;
  int completions = 0;
  library.applyEffect(
      {.target = plank, .effectType = "Shake", .effectTime = 2s, .onCompleteDo = [&] {
         ++completions;
       }});
  // Each row is 100 ms later: 5 degrees one way, 5 the other, then upright. The alpha jumps to 1
  // with the second step, and completion comes after the third, long before the two seconds asked
  // for.
  for (const auto& step : {std::tuple{5, 0.5, 0}, {-5, 1, 0}, {0, 1, 1}}) {
    run(100ms);
    EXPECT_EQ(std::tuple(plank->rotation, plank->alpha, completions), step);
  }
}

TEST_F(HelperEffectsTest, AnUnknownNameStillSetsTheAnchorAndStopsTheTweens) {
  // Close misses: combinations that are not in the list, a capital too many, a wrong first letter
  // and nothing at all. Names must match exactly.
  for (const char* name : {"SlideOffRightRotateClockwise", "SlideToCenterXRotateClockWise",
                           "ScaleUpRotateClockwise", "shake", ""}) {
    const auto plank = newPlank();
    const platform::Rect bounds = plank->stageBounds();
    // Starts a motion that the refused effect must still stop, or the plank would be at the centre
    // a second later.
    library.moveObjectTo({.target = plank});
    EXPECT_EQ(
        consoleOf([&] {
          library.applyEffect({.target = plank,
                               .effectType = name,
                               .referencePoint = platform::kTopLeft,
                               .onCompleteDo = [] { ADD_FAILURE(); }});
        }),
        "UNSUPPORTED EFFECT TYPE - Please check the spelling of the effect type is correct.\n");
    run(1s);
    // The plank has not moved, but its position now means its top left corner: half its width of
    // 40 and half its height of 200 away from (100, 120).
    EXPECT_EQ(plank->position(), (Vec2{80, 20}));
    EXPECT_EQ(plank->stageBounds(), bounds);
  }
}

TEST_F(HelperEffectsTest, MotionTakesWhatItIsNotToldToTheDefaults) {
  const auto plank = newPlank();
  int completions = 0;
  EXPECT_EQ(library.rotateToAngle({.target = plank,
                                   .angle = 90,
                                   .scaleByX = 2,
                                   .scaleByY = 3,
                                   .alpha = 0.5,
                                   .transitionType = Easing::linear,
                                   .onCompleteDo = [&] { ++completions; }}),
            plank);
  run(100ms);
  // A third of the default 300 ms on a straight curve gives a third of the 90 degrees.
  EXPECT_NEAR(plank->rotation, 30, 0.01);
  run(200ms);
  EXPECT_EQ(poseOf(plank), (Pose{100, 120, 2, 3, 90, 0.5}));
  EXPECT_EQ(completions, 1);

  EXPECT_EQ(library.moveObjectTo({.target = plank, .x = 0}), plank);
  run(100ms);
  // At an even pace x would have fallen from 100 to about 67 by now.
  EXPECT_GT(plank->x, 90) << "the default curve starts slowly";
  run(200ms);
  // Only x was given. The rest goes to the defaults, so the height, scale, angle and alpha set by
  // the first motion are all undone.
  EXPECT_EQ(poseOf(plank), (Pose{0, 160, 1, 1, 0, 1}));
}

}  // namespace
}  // namespace helper
