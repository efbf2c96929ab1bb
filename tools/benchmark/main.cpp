// What the game costs without a graphics card.

#include <chrono>
#include <optional>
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

  for ([[maybe_unused]] auto iteration : state) {
    if (!play || !isFlying()) {
      state.PauseTiming();
      do step();
      while (!isFlying());
      state.ResumeTiming();
    }
    step();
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

void drawnFrameInFlight(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  timeFlights(state, static_cast<int>(state.range(0)), &screen);
}

/// The orb has another size in every frame of an aim, and grows with the finger's distance.
void drawnFrameWhileAiming(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  const Rig rig(resources());
  rig.enterLevel(2);
  while (!rig.level()->isReadyToAim()) rig.runtime().step();
  rig.runtime().post(pelko::TouchPhase::began, rig.level()->hero().position());
  screen.show(rig);

  pelko::Vec2 finger = {static_cast<float>(state.range(0)), 320};
  for ([[maybe_unused]] auto iteration : state) {
    finger.y -= 2;
    rig.runtime().post(pelko::TouchPhase::moved, finger);
    rig.runtime().step();
    screen.show(rig);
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

// Memory comes first, before a larger screen has raised the peak.
BENCHMARK(memoryOver300Visits)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(startToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawnFrameInFlight)
    ->ArgsProduct({kLevels, {960}, {640}})
    ->ArgsProduct({kLevels, {1920}, {1080}})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(drawnFrameWhileAiming)
    ->ArgsProduct({{0, 480}, {960}, {640}})
    ->ArgsProduct({{0, 480}, {1920}, {1080}})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(undrawnFrameInFlight)
    ->ArgsProduct({kLevels})
    ->Iterations(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(buildLevelAndDraw)->ArgsProduct({kLevels})->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
