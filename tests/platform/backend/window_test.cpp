/*
 * Hand-made SDL events go straight into WindowEvents, and the touches and system events that come
 * out are kept as short strings to compare. The fixture puts nothing on the stage, so touches end
 * at its unhandled listener. The frame pacer is driven with invented time points and needs no
 * waiting, while the opening of a link runs a real program found through a changed PATH.
 */
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/backend/host.h"
#include "platform/backend/window/frame_pacer.h"
#include "platform/backend/window/window_events.h"
#include "platform/stage_test.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
  return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

// SDL gives a finger's place as a fraction of the window, so an x of 0.25 is 120 on a stage 480
// wide.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5}};
}

SDL_Event change(Uint8 what) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

class WindowEventsTest : public StageTest {
 protected:
  WindowEventsTest() {
    scope.on(runtime.touches.unhandled, [this](const TouchEvent& touch) {
      constexpr std::array kNames = {"began", "moved", "ended", "cancelled"};
      note(fmt::format("{} {},{}", kNames[static_cast<int>(touch.phase)], touch.position.x,
                       touch.position.y))();
    });
    scope.on(runtime.systemEvent, [this](SystemEvent event) {
      note(std::array{"suspend", "resume", "exit"}[static_cast<int>(event)])();
    });
  }

  /// All within one frame, in a window of 1920 by 640.
  void send(std::initializer_list<SDL_Event> all) {
    // Each axis is scaled on its own to the stage of 480 by 320: 960,160 in this window becomes
    // 240,80.
    for (const SDL_Event& event : all) events.handle(event, {1920, 640});
    runtime.step();
  }

  WindowEvents events{runtime};
};

TEST_F(WindowEventsTest, OnlyTheLeftButtonTouchesAndADragIsClampedToTheStage) {
  // The first and last motions come with no button held and give nothing. The drag to -50,900
  // would be 0 or less across and 450 down, and is held to 0,320.
  send({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        button(SDL_MOUSEBUTTONDOWN, 960, 160), button(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
        motion(-50, 900), button(SDL_MOUSEBUTTONUP, 2500, -1), motion(5, 5)});
  EXPECT_THAT(happened, ElementsAre("began 240,80", "moved 0,320", "ended 480,0"));
}

TEST_F(WindowEventsTest, OnlyTheFirstFingerTouches) {
  send({finger(SDL_FINGERDOWN, 7, 0.25), finger(SDL_FINGERDOWN, 8, 1), motion(5, 5),
        finger(SDL_FINGERUP, 8, 1), finger(SDL_FINGERUP, 7, 0.5)});
  EXPECT_THAT(happened, ElementsAre("began 120,160", "ended 240,160"));
}

TEST_F(WindowEventsTest, LeavingTheWindowCancelsTheTouchAndSuspendsOnce) {
  // Losing the focus cancels the touch where it last was, so the later button-up has nothing to
  // end. Minimising after that must not suspend a second time.
  send({change(SDL_WINDOWEVENT_FOCUS_GAINED), button(SDL_MOUSEBUTTONDOWN, 960, 160),
        change(SDL_WINDOWEVENT_FOCUS_LOST), change(SDL_WINDOWEVENT_MINIMIZED),
        button(SDL_MOUSEBUTTONUP, 0, 0)});
  EXPECT_TRUE(events.isMinimised());
  send({change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_FOCUS_GAINED), {SDL_QUIT}});
  EXPECT_TRUE(events.isClosed());
  EXPECT_THAT(happened,
              ElementsAre("began 240,80", "cancelled 240,80", "suspend", "resume", "exit"));
}

TEST(FramePacer, KeepsThirtyFramesASecondAndLetsAStallGo) {
  const FramePacer::TimePoint start;
  FramePacer pacer(start);
  // Each frame is taken 3 ms late, yet the lateness must not add up: after 300 frames the next is
  // due at 10 s + 33.3 ms, so 20 ms gives none and 70 ms gives two.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(pacer.takeDueFrames(pacer.nextFrameTime() + 3ms), 1);
  EXPECT_EQ(pacer.takeDueFrames(start + 10s + 20ms), 0);
  EXPECT_EQ(pacer.takeDueFrames(start + 10s + 70ms), 2);
  // Some 1500 frames are due by now. The surplus is dropped and not carried over, or the next call
  // would give more than one.
  EXPECT_EQ(pacer.takeDueFrames(start + 60s), FramePacer::kMostFramesAtOnce);
  EXPECT_EQ(pacer.takeDueFrames(start + 60s + 34ms), 1);

  FramePacer hurried(start, 8);
  // Eight times thirty frames a second is one each 4166.7 us, rounded up to 4167.
  EXPECT_EQ(std::chrono::ceil<std::chrono::microseconds>(hurried.nextFrameTime() - start), 4167us);
  EXPECT_EQ(hurried.takeDueFrames(start + 10ms), 2);
  EXPECT_EQ(hurried.takeDueFrames(start + 10s), FramePacer::kMostFramesAtOnce);
  EXPECT_EQ(hurried.takeDueFrames(start + 10s + 5ms), 1);
}

TEST(HostDevice, HandsALinkToTheOpenerUntouchedAndRefusesAnOption) {
  const ScratchDirectory scratch;
  const auto opener = scratch.path() / "xdg-open";
  const auto opened = scratch.path() / "xdg-open.links";
  // A folder in memory may forbid programs, so the shell itself is the opener and the link its
  // script.
  std::filesystem::create_symlink("/bin/sh", opener);
  const auto link = scratch.path() / "a link; $(with) 'quotes' & more";
  writeFile(link, "echo opened > '" + opened.string() + "'");

  const char* oldPath = std::getenv("PATH");
  // Copied, as setenv may invalidate what getenv returned.
  const std::string path = oldPath ? oldPath : "";
  setenv("PATH", scratch.path().c_str(), 1);
  EXPECT_THAT(support::consoleOf([] { hostDevice().openUrl("--help"); }),
              testing::HasSubstr("Not opening"));
  hostDevice().openUrl(link);
  setenv("PATH", path.c_str(), 1);

  // The opener may still be running when openUrl returns, so its mark is awaited for up to ten
  // seconds.
  for (int i = 0; i < 1000 && isMissing(opened); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(isMissing(opened));
}

}  // namespace
}  // namespace platform
