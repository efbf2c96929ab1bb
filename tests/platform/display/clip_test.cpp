/*
 * Steps the runtime frame by frame and reads which of a clip's four entries is shown, as a string
 * of digits counted from one.
 */
#include "platform/display/clip.h"

#include "platform/stage_test.h"

namespace platform {
namespace {

class ClipTest : public StageTest {
 protected:
  /// The number of the entry shown after each of the next frames, as digits.
  std::string watch(int frames) {
    std::string shown;
    for (int i = 0; i < frames; ++i) {
      runtime.step();
      shown += std::to_string(clip->currentFrame());
    }
    return shown;
  }

  Ref<Clip> clip = group->add<Clip>(numberedFrames("poof", 2, 2), Size{10, 10});
};

TEST_F(ClipTest, PlaysItsRunAtItsSpeed) {
  struct Case {
    ClipRun run;
    float speed;
    std::string shown;
  };
  // play() goes to the start entry and the step moves on before the digit is read, so a run from 1
  // begins with "2". An end of 99 is held to entry 4. At half speed the place goes 1.5, 2, 2.5,
  // which shows as "122".
  for (const auto& [run, speed, shown] : {
           Case{{}, 1, "234123"},
           Case{{.loops = false}, 1, "234444"},
           Case{{.startFrame = 2, .endFrame = 3}, 1, "323232"},
           Case{{.startFrame = 3, .endFrame = 99}, 1, "434343"},
           Case{{}, 0.5, "122334"},
       }) {
    clip->speed = speed;
    clip->play(run);
    EXPECT_EQ(watch(6), shown);
  }
}

TEST_F(ClipTest, IsDrawnOnItsFirstEntryAndResumesWhereItStopped) {
  // Started during the first step, the clip does not advance until the next one.
  scope.after(0ms, [&] { clip->play(); });
  EXPECT_EQ(watch(3), "123");
  EXPECT_EQ(clip->file, "poof02.png");
  clip->stop();
  EXPECT_EQ(watch(2), "33");
  clip->resume();
  EXPECT_EQ(watch(2), "41");
}

}  // namespace
}  // namespace platform
