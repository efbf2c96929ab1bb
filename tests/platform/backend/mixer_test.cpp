#include "platform/backend/sound/mixer.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "platform/core/process.h"
#include "platform/stage_test.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

class MixerTest : public testing::Test {
 protected:
  /// Encodes one second of an expression of the time `t`, the same on both sides.
  std::filesystem::path makeSound(const std::string& name, const std::string& wave,
                                  int rate = kSampleRate) {
    auto file = scratch.path() / name;
    EXPECT_EQ(Process({"ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                       fmt::format("aevalsrc={0}|{0}:s={1}", wave, rate), "-af",
                       fmt::format("atrim=end_sample={}", rate), "-b:a", "256k", file})
                  .wait(),
              0);
    return file;
  }

  /// The left side of what comes next.
  std::vector<float> listen(int tenthsOfASecond) {
    std::vector<float> heard;
    std::vector<StereoSample> buffer(kSampleRate / 10);
    for (int i = 0; i < tenthsOfASecond; ++i) {
      mixer.mix(buffer);
      mixer.decodeAhead();
      for (const StereoSample& sample : buffer) heard.push_back(sample.left);
    }
    return heard;
  }

  ScratchDirectory scratch;
  Mixer mixer;
};

TEST_F(MixerTest, AddsChannelsByVolumeAndHoldsTheSumAtFullScale) {
  const auto level = mixer.decode(makeSound("level.wav", "0.5"));
  mixer.play(1, level, {});
  mixer.play(2, level, {.volume = 0.5});
  EXPECT_NEAR(listen(1).back(), 0.75, 0.001);
  mixer.play(2, level, {.volume = 0.25});
  EXPECT_NEAR(listen(1).back(), 0.625, 0.001);
  mixer.play(3, level, {});
  EXPECT_EQ(listen(1).back(), 1);
  EXPECT_EQ(listen(10).back(), 0);
}

TEST_F(MixerTest, FadesInAndStopsWithoutAClick) {
  mixer.stream(1, makeSound("level.wav", "0.5"), {.loops = true, .fadeIn = 2s});
  EXPECT_NEAR(listen(5).back(), 0.125, 0.001);
  EXPECT_NEAR(listen(20).back(), 0.5, 0.001);
  mixer.stop(1);
  const auto fading = listen(1);
  EXPECT_NEAR(fading[1], 0.5, 0.01);
  EXPECT_EQ(fading[kSampleRate / 100], 0);
}

TEST_F(MixerTest, LoopsAnMp3WithoutGainingOrLosingASample) {
  mixer.stream(1, makeSound("tone.mp3", "0.5*sin(2*PI*220*t)"), {.loops = true});
  const auto heard = listen(35);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    ASSERT_NEAR(heard[i], 0.5 * std::sin(2 * std::numbers::pi * 220 * i / kSampleRate), 0.03) << i;
  }
}

TEST_F(MixerTest, StartsAStreamPartWayInAndPlaysAnyRateAtItsTrueSpeed) {
  mixer.stream(1, makeSound("ramp.wav", "t", 22050), {.startAt = 600ms});
  const auto heard = listen(5);
  EXPECT_NEAR(heard[kSampleRate / 10], 0.7, 0.002);
  EXPECT_NEAR(heard[kSampleRate * 39 / 100], 0.99, 0.002);
  EXPECT_EQ(heard[kSampleRate * 41 / 100], 0);
}

TEST_F(MixerTest, AFileThatIsNoSoundIsLoggedAndStaysSilentEvenInALoop) {
  const auto file = scratch.path() / "damaged.mp3";
  writeFile(file, "not a sound");
  EXPECT_THAT(support::consoleOf([&] {
                EXPECT_EQ(mixer.decode(file), nullptr);
                mixer.stream(1, file, {.loops = true});
              }),
              testing::HasSubstr("damaged.mp3"));
  EXPECT_THAT(listen(1), testing::Each(0));
}

}  // namespace
}  // namespace platform
