/*
 * Checks how sounds and streams take, keep and give back their channels, with time moved on by
 * run() and step().
 */
#include "platform/audio/audio.h"

#include "platform/stage_test.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

using testing::SizeIs;

class AudioTest : public StageTest {
 protected:
  AudioTest() {
    borrow("tapsound.wav");
    borrow("pelko.mp3");
  }

  Audio& audio = runtime.audio;
};

TEST_F(AudioTest, AChannelIsBusyForTheLengthOfItsSoundOrUntilItsLoopIsStopped) {
  const Sound sound = audio.loadSound("tapsound.wav");
  EXPECT_EQ(audio.play(sound, {}, 1), 1);
  EXPECT_EQ(audio.play(sound, {.loops = true}, 2), 2);
  EXPECT_FALSE(audio.stream("pelko.mp3", {}, 1));
  EXPECT_FALSE(audio.play(sound, {}, kChannelCount + 1));

  // Stops one frame short of the sound's end, so the single step that follows must free channel 1
  // while the loop on 2 goes on.
  run(assets.playingTime("tapsound.wav").value_or(0s) - Frames(1));
  EXPECT_THAT(audio.playing(), SizeIs(2));
  runtime.step();
  EXPECT_THAT(audio.playing(), ElementsAre(testing::Field(&Playing::channel, 2)));
  audio.stop(2);
  EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(AudioTest, FreeChannelsRunOutAndComeBackWhenTheSoundIsFreed) {
  Sound sound = audio.loadSound("tapsound.wav");
  audio.stream("pelko.mp3");
  // The stream holds one channel, so counting from 1 fills exactly the rest.
  for (int i = 1; i < kChannelCount; ++i) EXPECT_TRUE(audio.play(sound, {.loops = true}));
  EXPECT_FALSE(audio.play(sound));
  // Letting go of the last handle ends all its loops at the next step; the stream does not depend
  // on it.
  sound = {};
  runtime.step();
  EXPECT_THAT(audio.playing(), ElementsAre(testing::Field(&Playing::file, "pelko.mp3")));
}

TEST_F(AudioTest, MissingAndDamagedSoundsAreLoggedOnceAndPlayNothing) {
  writeFile(assets.root() / "damaged.wav", "not a sound");
  const auto tryAll = [&] {
    for (const char* file : {"missing.wav", "damaged.wav"}) {
      EXPECT_FALSE(audio.play(audio.loadSound(file)));
      EXPECT_FALSE(audio.stream(file));
    }
  };
  EXPECT_EQ(support::consoleOf(tryAll),
            "The asset missing.wav is missing\nThe asset damaged.wav cannot be played\n");
  EXPECT_EQ(support::consoleOf(tryAll), "");
}

}  // namespace
}  // namespace platform
