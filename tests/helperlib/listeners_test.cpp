/*
 * Checks which callbacks a Library runs, and when: collision checks, delayed touch and collision
 * listeners, the frame meter and an effect. Events come from contacts emitted by hand, from a body
 * that falls onto another, from taps and from run(), which moves the stage on. Callbacks write
 * into locals of the test, which are compared afterwards. The last test ends a Library early to
 * see that nothing it started goes on.
 */
#include "helperlib/fixture.h"

namespace helper {
namespace {

using platform::BodyType;
using platform::Collision;
using platform::ContactPhase;

class HelperListenersTest : public LibraryTest {
 protected:
  Ref<Node> spawn(const std::string& name, BodyType type, float y) {
    return library.spawnObject(
        {.displayType = "Circle", .y = y, .myName = name, .hasBody = true, .bodyType = type});
  }
};

TEST_F(HelperListenersTest, EachCheckRunsForAContactThatBeginsInItsOrder) {
  const auto ball = spawn("ball", BodyType::dynamic, 0);
  const auto floor = spawn("floor", BodyType::fixed, 200);
  std::string heard;
  EXPECT_FALSE(library.onHelperCollision);
  library.checkCollision({"ball", "floor", [&] { heard += 'a'; }});
  library.checkCollision({"ball", "floor", [&] { heard += 'b'; }});

  // Three near misses: the pair in reverse order, one object twice, and the right pair in the
  // phase ended. None of them may run a check.
  world.collisions.emit({ContactPhase::began, *floor, *ball});
  world.collisions.emit({ContactPhase::began, *ball, *ball});
  world.collisions.emit({ContactPhase::ended, *ball, *floor});
  EXPECT_TRUE(library.onHelperCollision({ContactPhase::ended, *ball, *floor}));
  EXPECT_EQ(heard, "");

  world.collisions.emit({ContactPhase::began, *ball, *floor});
  // The emitted contact runs both checks and adds "ab". onHelperCollision, empty until a check is
  // made, stands for the latest check, so this direct call adds one more "b".
  library.onHelperCollision({ContactPhase::began, *ball, *floor});
  EXPECT_EQ(heard, "abb");
}

TEST_F(HelperListenersTest, ADelayedTouchListenerMissesTheFirst600Ms) {
  int touches = 0;
  const auto plank = newPlank();
  library.addDelayedListener(plank, "tuoch", [&](const TouchEvent&) { return ++touches > 0; });
  library.addDelayedListener(plank, "touch", [&](const TouchEvent&) { return ++touches < 0; });
  run(600ms - 2 * kFrame);
  tap({100, 100});
  EXPECT_EQ(touches, 0);
  // No run() stands between the two taps, so the first one itself has to use up what was left of
  // the 600 ms.
  tap({100, 100});
  EXPECT_EQ(touches, 2);
}

TEST_F(HelperListenersTest, ADelayedListenerThatNothingWouldReachIsDroppedWithOneLine) {
  const auto plank = newPlank();
  int calls = 0;
  const auto onTouch = [&](const TouchEvent&) { return ++calls > 0; };
  const auto onContact = [&](const Collision&) { ++calls; };
  const std::string console = consoleOf([&] {
    // Six calls give three lines, since a repeated mistake stays quiet. Event name and kind of
    // listener count together, which is why "tap" is reported twice.
    for (int time = 0; time < 2; ++time) {
      library.addDelayedListener(plank, "tap", onTouch);
      library.addDelayedListener(plank, "collision", onTouch);
      library.addDelayedListener(plank, "tap", onContact);
    }
  });
  EXPECT_EQ(console,
            "No \"tap\" events reach a touch listener, which is dropped. Objects send \"touch\" "
            "and \"collision\" events.\n"
            "No \"collision\" events reach a touch listener, which is dropped. Objects send "
            "\"touch\" and \"collision\" events.\n"
            "No \"tap\" events reach a collision listener, which is dropped. Objects send "
            "\"touch\" and \"collision\" events.\n");
  run(1s);
  tap({100, 100});
  EXPECT_EQ(calls, 0);
}

TEST_F(HelperListenersTest, ADelayedCollisionListenerHearsFromItsOwnSide) {
  std::vector<std::string> heard;
  for (const auto& object :
       {spawn("ball", BodyType::dynamic, 0), spawn("floor", BodyType::fixed, 200)}) {
    library.addDelayedListener(object, "collision", [&](const Collision& collision) {
      heard.push_back(collision.self.myName + " meets " + collision.other.myName);
    });
  }
  // Has to cover both the delay and the fall from y 0 to the floor at 200.
  run(2s);
  EXPECT_THAT(heard, testing::ElementsAre("ball meets floor", "floor meets ball"));
}

TEST_F(HelperListenersTest, TheMeterShowsTheRateAndTheMemoryOnTopOfTheStage) {
  library.showFps();
  const auto text = texts().at(0);
  EXPECT_EQ(text->text, "FPS: 50 - Memory: 0mb");

  // Milliseconds since the last frame, bytes of textures, and the reading. The rate is 1000 /
  // milliseconds cut to a whole number and capped at 60: 33 gives 30, 10 gives 60 instead of 100,
  // and 0 must not divide. Memory counts 1,000,000 bytes to the mb and is cut, not rounded, so
  // 1,099,999 reads 1.09. In floating point 0.29 * 100 falls just below 29, so a careless cut
  // would show 0.28.
  const std::tuple<int, std::size_t, std::string> frames[] = {
      {2000, 0, "FPS: 0 - Memory: 0.00mb"},
      {10, 12'345'678, "FPS: 60 - Memory: 12.34mb"},
      {33, 12'500'000, "FPS: 30 - Memory: 12.50mb"},
      {40, 1'099'999, "FPS: 25 - Memory: 1.09mb"},
      {0, 290'000, "FPS: 60 - Memory: 0.29mb"}};
  for (const auto& [milliseconds, bytes, reading] : frames) {
    runningTime += std::chrono::milliseconds(milliseconds);
    runtime.textureMemoryUsed = bytes;
    // A new node lands above the meter, which therefore has to come back to the front in each
    // frame.
    newPlank();
    run(kFrame);
    EXPECT_EQ(text->text, reading);
  }
  const auto& nodes = runtime.stage->children();
  EXPECT_EQ(nodes.back().as<platform::Text>(), text);
  EXPECT_EQ(nodes[nodes.size() - 2]->stageBounds(), (platform::Rect{90, 1, 390, 21}));
}

TEST_F(HelperListenersTest, WhatALibraryStartedEndsWithIt) {
  const auto plank = newPlank();
  {
    Library brief(runtime, world);
    brief.showFps();
    brief.applyEffect({.target = plank, .effectType = "Shake"});
    brief.addDelayedListener(plank, "touch", [](const TouchEvent&) -> bool { throw 0; });
  }
  // Goes past the 600 ms after which the listener of the ended library would have been added; the
  // tap would then make it throw.
  run(1s);
  EXPECT_NO_THROW(tap({100, 100}));
  EXPECT_EQ(plank->rotation, 0);
}

}  // namespace
}  // namespace helper
