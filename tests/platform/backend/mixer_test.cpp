/*
 * Checks the mixer by the samples it puts out, using short sounds made with ffmpeg whose value at
 * each moment is known in advance. Within the fixture, listen() takes the place of the sound card
 * and the decoder by mixing and decoding ahead in turn, which makes results repeatable. One test
 * runs those two steps on threads of their own instead, and the last drives a real SoundCard on a
 * silent driver.
 */
#include "platform/backend/sound/mixer.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <numeric>
#include <thread>

#include <fmt/core.h>

#include "platform/backend/host.h"
#include "platform/backend/sound/sound_card.h"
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
    // The trim counts samples, not time, so the sound has exactly `rate` of them and a looped one
    // restarts on a whole second.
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
      // Mixing comes before decoding ahead, so the first tenth of a second of a stream must be
      // ready when stream() returns.
      mixer.mix(buffer);
      mixer.decodeAhead();
      for (const StereoSample& sample : buffer) heard.push_back(sample.left);
    }
    return heard;
  }

  // Declared before the mixer so that it is destroyed after it, and the files outlast any stream
  // that reads them.
  ScratchDirectory scratch;
  Mixer mixer;
};

TEST_F(MixerTest, AddsChannelsByVolumeAndHoldsTheSumAtFullScale) {
  const auto level = mixer.decode(makeSound("level.wav", "0.5"));
  mixer.play(1, level, {});
  mixer.play(2, level, {.volume = 0.5});
  // 0.5 at full volume plus 0.5 at half makes 0.75. Playing on channel 2 again replaces its sound,
  // giving 0.5 + 0.125, and a third channel would bring that to 1.125, which is held at 1.
  EXPECT_NEAR(listen(1).back(), 0.75, 0.001);
  mixer.play(2, level, {.volume = 0.25});
  EXPECT_NEAR(listen(1).back(), 0.625, 0.001);
  mixer.play(3, level, {});
  EXPECT_EQ(listen(1).back(), 1);
  // Each sound lasts a second, so after one more second the last of them has ended.
  EXPECT_EQ(listen(10).back(), 0);
}

/// The loudest moment of play: a launch, a thud and a coin whose peaks meet, over the level's tune.
TEST_F(MixerTest, TheLoudestMomentOfPlayIsTurnedDownSmoothlyToFullScale) {
  struct Part {
    std::string file;
    float volume;
    std::vector<float> alone;
    std::size_t peak = 0;
  };
  std::vector<Part> parts = {
      {"musicbkg1.mp3", 0.3F}, {"boing03.wav", 1}, {"ground.wav", 1}, {"ball.wav", 1}};
  const std::filesystem::path assets = assetsFolder();
  const std::size_t length = kSampleRate * 2;
  for (Part& part : parts) {
    Mixer alone;
    alone.play(0, alone.decode(assets / part.file), {.volume = part.volume});
    std::vector<StereoSample> buffer(length);
    alone.mix(buffer);
    for (const StereoSample& sample : buffer) part.alone.push_back(sample.left);
    part.peak = std::ranges::max_element(part.alone) - part.alone.begin();
  }
  // Latest peak first, so that the starts worked out below are never negative and never go
  // backwards.
  std::ranges::sort(parts, std::greater{}, &Part::peak);

  // Each starts so that its peak falls where the first one's does.
  std::vector<float> together;
  const auto mixFor = [&](std::size_t count) {
    std::vector<StereoSample> buffer(count);
    mixer.mix(buffer);
    for (const StereoSample& sample : buffer) together.push_back(sample.left);
  };
  std::vector<float> sum(length);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t start = parts[0].peak - parts[i].peak;
    // Mixes up to this part's start before playing it. Peaks at 900, 400 and 100 give starts of 0,
    // 500 and 800, so 0, 500 and then 300 samples are mixed. The subtraction is unsigned and
    // relies on the sort.
    mixFor(start - together.size());
    mixer.play(static_cast<int>(i), mixer.decode(assets / parts[i].file),
               {.volume = parts[i].volume});
    for (std::size_t at = start; at < length; ++at) sum[at] += parts[i].alone[at - start];
  }
  mixFor(length - together.size());

  const std::size_t peak = parts[0].peak;
  EXPECT_GT(sum[peak], 1.1);
  EXPECT_FLOAT_EQ(together[peak], 1);
  float steepest = 0;
  for (std::size_t at = 0; at < length; ++at) {
    ASSERT_LE(std::abs(together[at]), 1) << at;
    // Far from the peak the sum passes as it is.
    if (at + kSampleRate / 500 < peak || at > peak + kSampleRate / 10) {
      ASSERT_NEAR(together[at], sum[at], 1e-5) << at;
    }
    // The gain is the output divided by the plain sum; near a zero crossing that division would
    // magnify rounding errors, so quiet samples are skipped.
    if (at > 0 && std::abs(sum[at]) > 0.1F && std::abs(sum[at - 1]) > 0.1F) {
      steepest =
          std::max(steepest, std::abs(together[at] / sum[at] - together[at - 1] / sum[at - 1]));
    }
  }
  RecordProperty("sumAtPeak", fmt::format("{:.3f}", sum[peak]));
  // The gain never moves by more than it would in a millisecond from silence to full.
  EXPECT_LT(steepest, 1.01F * 1000 / kSampleRate);
}

TEST_F(MixerTest, FadesInAndStopsWithoutAClick) {
  mixer.stream(1, makeSound("level.wav", "0.5"), {.loops = true, .fadeIn = 2s});
  // Half a second into a two second fade the gain is a quarter, and 0.25 * 0.5 is 0.125. The sound
  // itself lasts one second, so reaching full volume also takes looping.
  EXPECT_NEAR(listen(5).back(), 0.125, 0.001);
  EXPECT_NEAR(listen(20).back(), 0.5, 0.001);
  mixer.stop(1);
  const auto fading = listen(1);
  // Just after the stop the level is still close to 0.5, since a sudden drop would click; a
  // hundredth of a second later it is silent.
  EXPECT_NEAR(fading[1], 0.5, 0.01);
  EXPECT_EQ(fading[kSampleRate / 100], 0);
}

TEST_F(MixerTest, LoopsAnMp3WithoutGainingOrLosingASample) {
  // 220 whole cycles fit in the second, so one unbroken sine describes all the loops. Samples
  // added or lost at a seam would shift what follows it, and 3.5 seconds cross three seams.
  mixer.stream(1, makeSound("tone.mp3", "0.5*sin(2*PI*220*t)"), {.loops = true});
  const auto heard = listen(35);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    ASSERT_NEAR(heard[i], 0.5 * std::sin(2 * std::numbers::pi * 220 * i / kSampleRate), 0.03) << i;
  }
}

TEST_F(MixerTest, StartsAStreamPartWayInAndPlaysAnyRateAtItsTrueSpeed) {
  // The wave is the time itself, so each sample tells the position in the file: 0.1 s after
  // starting at 0.6 it reads 0.7, and at 0.41 s the one second file is over. A wrong speed would
  // show as a wrong slope.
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

TEST_F(MixerTest, MixesAndDecodesOnThreadsOfTheirOwnWhileTheGamePlays) {
  const auto level = makeSound("level.wav", "0.5");
  // Starts at a value that silence cannot give, so the final check for 0 proves that the card
  // thread mixed. The atomics are declared outside the block because both threads are stopped and
  // joined at its end, before the checks.
  std::atomic<float> lastHeard = -1;
  std::atomic<bool> isStreaming = false;
  std::atomic<bool> wasHeard = false;
  {
    std::jthread card([&](const std::stop_token& stop) {
      std::vector<StereoSample> buffer(kSampleRate / 100);
      while (!stop.stop_requested()) {
        mixer.mix(buffer);
        lastHeard = buffer.back().left;
        if (isStreaming && std::abs(lastHeard - 0.5F) < 0.001F) wasHeard = true;
      }
    });
    std::jthread decoder([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) mixer.decodeAhead();
    });
    // Restarts the stream while the other threads mix and decode it, until its level has been
    // heard or 50 tries have passed.
    for (int i = 0; i < 50 && !wasHeard; ++i) {
      mixer.stream(1, level, {.loops = true});
      isStreaming = true;
      std::this_thread::sleep_for(20ms);
    }
    mixer.stop(1);
    isStreaming = false;
    // Leaves the card thread time to mix past the end of the stop's fade.
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(wasHeard);
  EXPECT_EQ(lastHeard, 0);
}

TEST(SoundCard, PlaysOnADeviceThatNobodyHears) {
  // SDL's silent driver runs the card's threads as a real one would.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const ScratchDirectory scratch;
  const auto tone = scratch.path() / "tone.wav";
  ASSERT_EQ(std::system(("ffmpeg -v error -f lavfi -i sine=d=0.5 '" + tone.string() + "'").c_str()),
            0);
  SoundCard card;
  Speaker* speaker = card.speaker();
  ASSERT_NE(speaker, nullptr);
  const auto samples = speaker->decode(tone);
  ASSERT_NE(samples, nullptr);
  for (int i = 0; i < 10; ++i) {
    speaker->stream(1, tone, {.loops = true});
    speaker->play(2, samples, {});
    // Pauses on rounds 2, 5 and 8 and resumes on the next, so sounds are also started and stopped
    // around a pause.
    card.setPaused(i % 3 == 2);
    std::this_thread::sleep_for(30ms);
    // Stops channels 1 and 2 by turns, so the other is replaced while in use, and the looping
    // stream is still on when the card is destroyed.
    speaker->stop(i % 2 + 1);
  }
}

}  // namespace
}  // namespace platform
