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
/// frame in an aim is a stutter that the player sees.
class FrameTimes {
 public:
  explicit FrameTimes(benchmark::State& state) : state_(state) {}
  ~FrameTimes() {
    if (times_.empty()) return;
    std::ranges::sort(times_);
    state_.counters["median ms"] = times_[times_.size() / 2] * 1e3;
    state_.counters["worst ms"] = times_.back() * 1e3;
  }

  template <typename Frame>
  void time(Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state_.SetIterationTime(elapsed.count());
    times_.push_back(elapsed.count());
  }

 private:
  benchmark::State& state_;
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

/// Plays the level's recorded win over and over, and times the frames in which the hero flies.
void timeFlights(benchmark::State& state, int level, Screen* screen) {
  const Rig rig(resources());
  const playtest::Recording win = playtest::recordingOf(level, "win");
  std::optional<Playthrough> play;
  const auto isFlying = [&] {
    const pelko::Hero& hero = rig.level()->hero();
    return hero.body().type() == pelko::BodyType::dynamic && !rig.level()->results();
  };
  const auto step = [&] {
    if (!play || !play->step()) {
      rig.enterLevel(level);
      play.emplace(rig, win);
    }
    if (screen) screen->show(rig);
  };

  FrameTimes frames(state);
  for ([[maybe_unused]] auto iteration : state) {
    if (!play || !isFlying()) {
      do step();
      while (!isFlying());
    }
    frames.time(step);
  }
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

/// A player who drags the hero back and forth, between half the pull and all of it, some points in
/// every frame. The orb's size follows the pull, so it changes in every frame.
void drawnFrameWhileAiming(benchmark::State& state) {
  constexpr float kPointsPerFrame = 7;
  Screen screen = screenOf(state, 1);
  const Rig rig(resources());
  rig.enterLevel(2);
  while (!rig.level()->isReadyToAim()) rig.runtime().step();
  const pelko::Hero& hero = rig.level()->hero();
  rig.runtime().post(pelko::TouchPhase::began, hero.position());
  rig.runtime().step();

  // Towards the stage's far corner, the hero stays where the catapult stops it, so the pull is
  // exactly the finger's distance from there.
  const float longest = static_cast<float>(state.range(0));
  const pelko::Vec2 towards = {0.92F, -0.39F};
  const auto pullTo = [&](float pull) {
    rig.runtime().post(pelko::TouchPhase::moved, hero.position() + towards * pull);
    rig.runtime().step();
  };
  pullTo(longest / 2);
  screen.show(rig);

  float pull = longest / 2;
  float change = kPointsPerFrame;
  FrameTimes frames(state);
  for ([[maybe_unused]] auto iteration : state) {
    if (pull + change > longest || pull + change < longest / 2) change = -change;
    pull += change;
    frames.time([&] {
      pullTo(pull);
      screen.show(rig);
    });
  }
}

/// The front end's scenes move all the time: the title wobbles and the clouds drift. Their first
/// second is drawn as a window draws it, every frame, but not timed.
void drawnMenuFrame(benchmark::State& state, const char* scene) {
  Screen screen = screenOf(state, 0);
  const Rig rig(resources());
  rig.runtime().scenes.changeScene(scene);
  rig.runUntilScene(scene);
  for (int frame = 0; frame < platform::kFramesPerSecond; ++frame) {
    rig.runtime().step();
    screen.show(rig);
  }

  FrameTimes frames(state);
  for ([[maybe_unused]] auto iteration : state) {
    frames.time([&] {
      rig.runtime().step();
      screen.show(rig);
    });
  }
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
// The longest pull that the stage has room for.
BENCHMARK(drawnFrameWhileAiming)
    ->Apply([](auto* benchmark) { onEveryScreen(benchmark, {{350}}); }) -> Iterations(100)
        -> UseManualTime() -> Unit(benchmark::kMillisecond);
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
