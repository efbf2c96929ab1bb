/*
 * Starts timers on a scope, plays frames of a thirtieth of a second and checks what fired, in
 * which order and how often.
 */
#include "platform/stage_test.h"

namespace platform {
namespace {

using TimersTest = StageTest;

TEST_F(TimersTest, FireByDueTimeAndThenInTheOrderOfStarting) {
  scope.after(34ms, note("next frame"));
  scope.after(1ms, note("third"));
  scope.after(0ms, note("first"));
  scope.after(0ms, note("second"));
  runtime.step();
  EXPECT_THAT(happened, ElementsAre("first", "second", "third"));
}

TEST_F(TimersTest, OneStartedByATimerWaitsAndOneCancelledByATimerStaysSilent) {
  Handle doomed;
  scope.after(0ms, [&] {
    doomed.cancel();
    scope.after(0ms, note("later"));
  });
  doomed = scope.after(0ms, note("doomed"));
  runtime.step();
  EXPECT_THAT(happened, IsEmpty());
  runtime.step();
  EXPECT_THAT(happened, ElementsAre("later"));
}

TEST_F(TimersTest, RepeatingOnesKeepTheirScheduleButFireOnceAFrameAtMost) {
  struct Case {
    Duration interval;
    int count;
    int firingsInTenSeconds;
  };
  // Ten seconds hold 300 frames, which caps the 1 ms timer at 300. The 50 ms one reaches 10 / 0.05
  // = 200 by counting from its due times; counting from the frame it fired in would stretch 1.5
  // frames to 2 and give 150.
  for (const auto& [interval, count, expected] :
       {Case{50ms, kEndless, 200}, Case{1ms, kEndless, 300}, Case{100ms, 7, 7}}) {
    int firings = 0;
    Scope own(runtime);
    own.every(interval, count, [&] { ++firings; });
    run(10s);
    EXPECT_EQ(firings, expected);
  }
}

}  // namespace
}  // namespace platform
