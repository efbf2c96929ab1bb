// What the game costs without a graphics card.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "app/scene_names.h"
#include "platform/backend/snapshot.h"
#include "playtest/desktop.h"
#include "playtest/playthrough.h"
#include "playtest/project.h"

namespace {

using playtest::Playthrough;
using playtest::resources;
using playtest::Rig;

struct Screen : platform::OffscreenDisplay {
  explicit Screen(int width = 960, int height = 640)
      : OffscreenDisplay(resources().assets, resources().fonts, width, height,
                         pelko::kImageSuffixes) {}

  void show(const Rig& rig) { draw(*rig.runtime().stage, pelko::kStageBounds); }
};

/// Times every frame on its own, for the worst of them counts as much as their median: one slow
/// frame in an aim is a stutter that the player sees. Its counters are named after `kind`, if it
/// is one of several kinds timed in one benchmark.
class FrameTimes {
 public:
  explicit FrameTimes(benchmark::State& state, const std::string& kind = "")
      : state_(state), kind_(kind.empty() ? kind : kind + " ") {}
  ~FrameTimes() {
    if (times_.empty()) return;
    state_.counters[kind_ + "median ms"] = median() * 1e3;
    state_.counters[kind_ + "worst ms"] = worst() * 1e3;
  }

  /// Times the frame, and makes it the iteration's time unless other kinds share the iteration.
  template <typename Frame>
  void time(Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (kind_.empty()) state_.SetIterationTime(elapsed.count());
    times_.push_back(elapsed.count());
  }

  double median() {
    std::ranges::sort(times_);
    return times_[times_.size() / 2];
  }

  double worst() const { return std::ranges::max(times_); }

 private:
  benchmark::State& state_;
  std::string kind_;
  std::vector<double> times_;
};

Screen screenOf(const benchmark::State& state, int first) {
  return Screen(static_cast<int>(state.range(first)), static_cast<int>(state.range(first + 1)));
}

/// Both in megabytes.
double heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double peakResidentMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// Plays a level's recorded win over and over, drawing every frame if there is a screen, and
/// times the frames in which the hero flies.
class Flights {
 public:
  Flights(int level, Screen* screen)
      : level_(level), screen_(screen), win_(playtest::recordingOf(level, "win")) {}

  /// Plays on, untimed, to the next frame in which the hero flies, and times it.
  void timeNext(FrameTimes& frames) {
    if (!play_ || !isFlying()) {
      do step();
      while (!isFlying());
    }
    frames.time([this] { step(); });
  }

 private:
  bool isFlying() const {
    const pelko::Hero& hero = rig_.level()->hero();
    return hero.body().type() == pelko::BodyType::dynamic && !rig_.level()->results();
  }

  void step() {
    if (!play_ || !play_->step()) {
      rig_.enterLevel(level_);
      play_.emplace(rig_, win_);
    }
    if (screen_) screen_->show(rig_);
  }

  const int level_;
  Screen* screen_;
  const Rig rig_{resources()};
  const playtest::Recording win_;
  std::optional<Playthrough> play_;
};

void timeFlights(benchmark::State& state, int level, Screen* screen) {
  Flights flights(level, screen);
  FrameTimes frames(state);
  for ([[maybe_unused]] auto iteration : state) flights.timeNext(frames);
}

void memoryOver300Visits(benchmark::State& state) {
  const Rig rig(resources());
  Screen screen;
  int visits = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const int level = visits++ % pelko::kLevelCount + 1;
    rig.enterLevel(level);
    Playthrough play(rig, playtest::recordingOf(level, "win"));
    for (int frame = 0; play.step(); ++frame) {
      if (frame % 5 == 0) screen.show(rig);
    }
    if (visits == 30) state.counters["heap MB after 30"] = heapInUse();
  }
  state.counters["heap MB after 300"] = heapInUse();
  state.counters["resident MB at peak"] = peakResidentMemory();
}

/// What a level's pictures take at each size of screen, once it has been entered and drawn.
void texturesOfALevel(benchmark::State& state) {
  Screen screen = screenOf(state, 1);
  const Rig rig(resources());
  for ([[maybe_unused]] auto iteration : state) {
    rig.enterLevel(static_cast<int>(state.range(0)));
    while (!rig.level()->isReadyToAim()) rig.runtime().step();
    screen.show(rig);
  }
  state.counters["texture MB"] = static_cast<double>(screen.textureMemoryUsed()) / 1e6;
}

void drawnFrameInFlight(benchmark::State& state) {
  Screen screen = screenOf(state, 1);
  timeFlights(state, static_cast<int>(state.range(0)), &screen);
}

/// The longest pull that the stage has room for.
constexpr int kLongestPull = 350;

/// A player who drags the hero back and forth in level 2, between half the pull and all of it,
/// some points in every frame. The orb's size follows the pull, so it changes in every frame.
class Aim {
 public:
  Aim(Screen& screen, float longest) : screen_(screen), longest_(longest), pull_(longest / 2) {
    rig_.enterLevel(2);
    while (!rig_.level()->isReadyToAim()) rig_.runtime().step();
    rig_.runtime().post(pelko::TouchPhase::began, hero().position());
    rig_.runtime().step();
    pullTo(pull_);
    screen_.show(rig_);
  }

  void timeNext(FrameTimes& frames) {
    if (pull_ + change_ > longest_ || pull_ + change_ < longest_ / 2) change_ = -change_;
    pull_ += change_;
    frames.time([this] {
      pullTo(pull_);
      screen_.show(rig_);
    });
  }

 private:
  static constexpr float kPointsPerFrame = 7;

  const pelko::Hero& hero() const { return rig_.level()->hero(); }

  // Towards the stage's far corner, the hero stays where the catapult stops it, so the pull is
  // exactly the finger's distance from there.
  void pullTo(float pull) {
    const pelko::Vec2 towards = {0.92F, -0.39F};
    rig_.runtime().post(pelko::TouchPhase::moved, hero().position() + towards * pull);
    rig_.runtime().step();
  }

  Screen& screen_;
  const Rig rig_{resources()};
  const float longest_;
  float pull_;
  float change_ = kPointsPerFrame;
};

void drawnFrameWhileAiming(benchmark::State& state) {
  Screen screen = screenOf(state, 1);
  Aim aim(screen, static_cast<float>(state.range(0)));
  FrameTimes frames(state);
  for ([[maybe_unused]] auto iteration : state) aim.timeNext(frames);
}

/// The front end's scenes move all the time: the title wobbles and the clouds drift. Their first
/// second is drawn as a window draws it, every frame, but not timed.
class Menu {
 public:
  Menu(Screen& screen, const char* scene) : screen_(screen) {
    rig_.runtime().scenes.changeScene(scene);
    rig_.runUntilScene(scene);
    for (int frame = 0; frame < platform::kFramesPerSecond; ++frame) step();
  }

  void timeNext(FrameTimes& frames) {
    frames.time([this] { step(); });
  }

 private:
  void step() {
    rig_.runtime().step();
    screen_.show(rig_);
  }

  Screen& screen_;
  const Rig rig_{resources()};
};

void drawnMenuFrame(benchmark::State& state, const char* scene) {
  Screen screen = screenOf(state, 0);
  Menu menu(screen, scene);
  FrameTimes frames(state);
  for ([[maybe_unused]] auto iteration : state) menu.timeNext(frames);
}

/// Level 2's flight, the longest aim in it and the main menu at one size, ten frames of each in
/// turn, so that the ratios between them are taken over the same moments: on a machine shared with
/// other work, kinds timed one after the other can each meet a different load.
void drawnFramesSideBySide(benchmark::State& state) {
  constexpr int kFramesInTurn = 10;
  Screen flightScreen = screenOf(state, 0);
  Screen aimScreen = screenOf(state, 0);
  Screen menuScreen = screenOf(state, 0);
  Flights flights(2, &flightScreen);
  Aim aim(aimScreen, kLongestPull);
  Menu menu(menuScreen, "mainmenu");
  FrameTimes flightFrames(state, "flight");
  FrameTimes aimFrames(state, "aim");
  FrameTimes menuFrames(state, "menu");
  for ([[maybe_unused]] auto iteration : state) {
    for (int frame = 0; frame < kFramesInTurn; ++frame) flights.timeNext(flightFrames);
    for (int frame = 0; frame < kFramesInTurn; ++frame) aim.timeNext(aimFrames);
    for (int frame = 0; frame < kFramesInTurn; ++frame) menu.timeNext(menuFrames);
  }
  const double flight = flightFrames.median();
  state.counters["aim / flight"] = aimFrames.median() / flight;
  state.counters["aim's worst / flight's"] = aimFrames.worst() / flightFrames.worst();
  state.counters["menu / flight"] = menuFrames.median() / flight;
}

void undrawnFrameInFlight(benchmark::State& state) {
  timeFlights(state, static_cast<int>(state.range(0)), nullptr);
}

/// From nothing read to the first frame drawn.
void buildLevelAndDraw(benchmark::State& state) {
  const Rig rig(resources());
  for ([[maybe_unused]] auto iteration : state) {
    Screen screen;
    rig.runtime().scenes.clear();
    rig.runtime().scenes.changeScene(pelko::levelName(static_cast<int>(state.range(0))));
    rig.runtime().step();
    screen.show(rig);
  }
}

/// The real program on a first launch, until its window shows anything but black.
void startToFirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const playtest::Desktop desktop;
    const platform::ScratchDirectory home;
    const auto start = std::chrono::steady_clock::now();
    const platform::Process game(desktop.gameCommand(playtest::gameProgram(), home.path()));
    std::chrono::duration<double> elapsed{};
    while (desktop.screenshot().at(10, 10) == platform::kBlack && elapsed.count() < 10) {
      elapsed = std::chrono::steady_clock::now() - start;
    }
    state.SetIterationTime(elapsed.count());
  }
}

const std::vector<std::int64_t> kLevels = benchmark::CreateDenseRange(1, pelko::kLevelCount, 1);

/// A window as large as a laptop's, a desktop's and two kinds of sharp screen.
const std::vector<std::vector<std::int64_t>> kScreens = {
    {960, 640}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

/// Each benchmark runs at every size of screen, after the arguments that come before the size.
void onEveryScreen(benchmark::internal::Benchmark* benchmark,
                   const std::vector<std::vector<std::int64_t>>& before = {}) {
  for (const auto& screen : kScreens) {
    std::vector<std::vector<std::int64_t>> arguments = before;
    arguments.push_back({screen[0]});
    arguments.push_back({screen[1]});
    benchmark->ArgsProduct(arguments);
  }
}

// Memory comes first, before a larger screen has raised the peak.
BENCHMARK(memoryOver300Visits)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(texturesOfALevel)
    ->Apply([](auto* benchmark) {
      onEveryScreen(benchmark, {{2, 14, 26}});
    }) -> Iterations(1) -> Unit(benchmark::kMillisecond);
BENCHMARK(startToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawnFrameInFlight)
    ->Apply([](auto* benchmark) { onEveryScreen(benchmark, {kLevels}); }) -> Iterations(100)
        -> UseManualTime() -> Unit(benchmark::kMillisecond);
BENCHMARK(drawnFrameWhileAiming)
    ->Apply([](auto* benchmark) { onEveryScreen(benchmark, {{kLongestPull}}); }) -> Iterations(100)
        -> UseManualTime() -> Unit(benchmark::kMillisecond);
BENCHMARK(drawnFramesSideBySide)->Apply([](auto* benchmark) {
                                  onEveryScreen(benchmark);
                                }) -> Iterations(30) -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnMenuFrame, mainmenu, "mainmenu")
    ->Apply([](auto* benchmark) { onEveryScreen(benchmark); }) -> Iterations(100) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnMenuFrame, levels, "levels")
    ->Apply([](auto* benchmark) { onEveryScreen(benchmark); }) -> Iterations(100) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnMenuFrame, options, "options")
    ->Apply([](auto* benchmark) { onEveryScreen(benchmark); }) -> Iterations(100) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);
BENCHMARK(undrawnFrameInFlight)
    ->ArgsProduct({kLevels})
    ->Iterations(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(buildLevelAndDraw)->ArgsProduct({kLevels})->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
