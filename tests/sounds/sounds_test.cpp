/*
 * Checks the baked sounds against limits on length, loudness and peak, and the tunes' scores
 * against too much repetition. The tables of effects and tunes drive the main loops, which decode
 * each entry into a recording of its own. The peak limits belong together: the tune test adds the
 * effects' limits to a tune's own peak, so raising one takes room from the other.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "sounds/recording.h"

namespace sounds {
namespace {

using namespace std::chrono_literals;

constexpr Seconds kFrame = 1.0s / 30;
constexpr float kLevelTuneVolume = 0.3F;

/// No effect goes above this, and every tune leaves room for what may play over it.
constexpr float kEffectPeak = 0.38F;
constexpr float kTapPeak = 0.29F;

// The loudness is a target in LUFS that a sound may miss by 2 either way, so the default admits
// -23.5 to -19.5.
struct Effect {
  const char* name;
  Seconds longest;
  double loudness = -21.5;
};

// The meter averages over 400 ms, so it reads a knock as softer than the ear does.
constexpr Effect kEffects[] = {
    {"tapsound.wav", 0.1s, -28}, {"impact.wav", 0.3s, -25}, {"ground.wav", 0.3s},
    {"ball.wav", 0.4s},          {"tambor.wav", 0.5s},      {"Dorna.wav", 0.5s},
    {"voz_pelko.mp3", 0.5s},     {"grito_pelko.mp3", 1s},   {"boing03.wav", 1s},
    {"pieza.wav", 1.5s},         {"growl.wav", 1.5s},       {"trumpet.wav", 1.5s},
    {"youwin.wav", 2.5s},        {"youlose.wav", 2.5s},
};

struct Tune {
  const char* name;
  int beats;
  int beatsPerMinute;
  bool inLevels;
};

constexpr Tune kTunes[] = {
    {"pelko.mp3", 160, 120, false},    {"creditsmusic.mp3", 96, 84, false},
    {"musicbkg1.mp3", 96, 104, true},  {"musicbkg2.mp3", 160, 116, true},
    {"musicbkg3.mp3", 192, 156, true},
};

TEST(Effects, AreShortEvenlyLoudPromptAndFreeOfClicks) {
  for (const Effect& effect : kEffects) {
    SCOPED_TRACE(effect.name);
    const Recording sound(effect.name);
    EXPECT_LE(sound.length().count(), effect.longest.count());
    EXPECT_NEAR(sound.loudness(), effect.loudness, 2.0);
    EXPECT_LE(peak(sound.samples()), kEffectPeak);
    // Within 15 ms the sound must pass a tenth of its peak, so silence baked in at the front
    // fails.
    EXPECT_GT(peak(sound.first(15ms)), peak(sound.samples()) / 10);
    EXPECT_LT(peak(sound.samples().first(Recording::kChannels)), 0.002F);
    EXPECT_LT(peak(sound.last(0.5ms)), 0.005F);
  }
}

TEST(Effects, TheVoicesDieAwayInsteadOfStopping) {
  // Their last 30 ms lie at least 24 dB under their loudest moment.
  constexpr float kReleaseDepth = 0.063F;
  for (const char* name : {"voz_pelko.mp3", "grito_pelko.mp3", "Dorna.wav", "growl.wav"}) {
    SCOPED_TRACE(name);
    const Recording voice(name);
    EXPECT_LT(peak(voice.last(30ms)), kReleaseDepth * peak(voice.samples()));
  }
}

TEST(Effects, TheTapIsHeardEvenIfTheSceneChangesAfterOneFrame) {
  const Recording tap("tapsound.wav");
  EXPECT_GT(energy(tap.first(kFrame)), 0.95 * energy(tap.samples()));
  EXPECT_LE(peak(tap.samples()), kTapPeak);
}

TEST(Effects, TenCoinsInARowAreNoHigherThanTwoEffects) {
  const Recording coin("ball.wav");
  for (const int framesApart : {1, 2, 3}) {
    const std::size_t gap = samplesIn(framesApart * kFrame);
    // Room for ten copies, the last starting after 9 gaps. One frame apart, a gap is 1470 frames
    // of sound, or 2940 samples.
    std::vector<float> mix(9 * gap + coin.samples().size());
    for (std::size_t start = 0; start < 10 * gap; start += gap) {
      for (std::size_t at = start; const float sample : coin.samples()) mix[at++] += sample;
    }
    EXPECT_LE(peak(mix), 2 * kEffectPeak) << framesApart << " frames apart";
  }
}

/// The strains of a score in the order that they play: the parts of its `P:` line that have notes.
/// A part without notes only hands the melody to another instrument.
std::string strainsOf(const std::filesystem::path& score) {
  // A score that cannot be opened gives an empty order, which then fails the test's demand for two
  // strains.
  std::ifstream in(score);
  std::string order;
  std::string part;
  std::set<char> withNotes;
  for (std::string line; std::getline(in, line);) {
    // The first such line sets the order; later ones name the part that the lines after them
    // belong to.
    if (line.starts_with("P:")) {
      (order.empty() ? order : part) = line.substr(2);
    } else if (!part.empty() && !line.empty() && !line.starts_with('%') &&
               !line.starts_with("V:")) {
      withNotes.insert(part.front());
    }
  }
  // ABCB with no notes in C becomes ABB, so the two Bs count as running.
  std::erase_if(order, [&](char name) { return !withNotes.contains(name); });
  return order;
}

/// The most times that one strain plays running, the loop point included.
std::size_t longestRun(std::string_view strains) {
  std::size_t longest = 0;
  for (std::size_t start = 0; start < strains.size(); ++start) {
    // The index wraps round to the start, and the bound ends the count when all strains are alike.
    // In ABCA the last A is followed by the first, which makes 2.
    std::size_t run = 1;
    while (run < strains.size() && strains[(start + run) % strains.size()] == strains[start]) ++run;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(Tunes, PlayNoStrainMoreThanTwiceRunningAsTheyLoop) {
  EXPECT_EQ(longestRun("ABCA"), 2U);
  EXPECT_EQ(longestRun("AABCA"), 3U);
  for (const Tune& tune : kTunes) {
    SCOPED_TRACE(tune.name);
    const auto score = std::filesystem::path(PELKO_SOURCE_DIR) / "assets" / "music" /
                       std::filesystem::path(tune.name).replace_extension(".abc");
    const std::string strains = strainsOf(score);
    EXPECT_GE(std::set<char>(strains.begin(), strains.end()).size(), 2U) << strains;
    EXPECT_LE(longestRun(strains), 2U) << strains;
  }
}

TEST(Tunes, LeaveRoomForTheEffectsAndLoopInTimeWithoutASeam) {
  for (const Tune& tune : kTunes) {
    SCOPED_TRACE(tune.name);
    const Recording sound(tune.name);
    if (tune.inLevels) {
      EXPECT_NEAR(sound.loudness(), -17.5, 1.5);
      // Two effects at their limit take 0.76, which leaves 0.24 for the tune; at a volume of 0.3
      // its own peak may reach 0.8.
      EXPECT_LE(kLevelTuneVolume * peak(sound.samples()) + 2 * kEffectPeak, 1.0F);
    } else {
      EXPECT_NEAR(sound.loudness(), -22.0, 1.5);
      // Here the tune counts at full volume beside two taps, 0.58 together, so it may peak at
      // 0.42.
      EXPECT_LE(peak(sound.samples()) + 2 * kTapPeak, 1.0F);
    }

    // 160 beats at 120 a minute must last 80 s, to the millisecond.
    EXPECT_NEAR(sound.length().count(), 60.0 * tune.beats / tune.beatsPerMinute, 0.001);
    EXPECT_GT(peak(sound.first(10ms)), 0.01F);
    EXPECT_GT(peak(sound.last(10ms)), 0.01F);
    // The last frame runs straight into the first as the tune loops, so a larger jump in either
    // channel could click.
    const auto start = sound.samples().first(Recording::kChannels);
    const auto end = sound.samples().last(Recording::kChannels);
    EXPECT_NEAR(start[0], end[0], 0.015F);
    EXPECT_NEAR(start[1], end[1], 0.015F);
  }
}

}  // namespace
}  // namespace sounds
