/*
 * Drives a game frame by frame: waits step the runtime until its clock or its current scene meets
 * a condition, and touches are posted and then stepped. Lookups walk the stage afresh on each
 * call. Relaunching destroys the game, so plain references into it must not be kept across that.
 */
#include "playtest/rig.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "app/scene_names.h"
#include "scenes/scene_table.h"

namespace playtest {

using namespace std::chrono_literals;

Rig::Rig(const pelko::Resources& resources, pelko::GameOptions options)
    : resources_(resources), options_(std::move(options)) {
  options_.documents = documents();
  relaunch();
}

void Rig::relaunch() {
  // The old game must be gone before the new one starts on the same folder; assigning alone would
  // build the new one first.
  game_.reset();
  game_ = std::make_unique<pelko::Game>(resources_, options_);
  pelko::installScenes(*game_);
}

pelko::LevelScene* Rig::level() const {
  return dynamic_cast<pelko::LevelScene*>(runtime().scenes.current());
}

void Rig::run(pelko::Duration time) const {
  const pelko::Duration end = runtime().clock.now() + time;
  while (runtime().clock.now() < end) runtime().step();
}

void Rig::runUntilScene(std::string_view name) const {
  const pelko::Duration deadline = runtime().clock.now() + 1min;
  while (runtime().scenes.currentName() != name) {
    if (runtime().clock.now() > deadline) {
      throw std::runtime_error(
          fmt::format("Waited for {} in vain, in {}", name, runtime().scenes.currentName()));
    }
    runtime().step();
  }
}

void Rig::enterLevel(int number) const {
  while (runtime().scenes.isChanging()) runtime().step();
  runtime().scenes.changeScene(pelko::levelIntroName(number));
  // Waiting for the intro first matters when the same level is entered again: its name would match
  // at once, and the old scene would be taken for the new.
  runUntilScene(pelko::levelIntroName(number));
  runUntilScene(pelko::levelName(number));
}

void Rig::tap(Vec2 point) const {
  // Both phases are posted before the one step, so the whole tap falls within a single frame.
  runtime().post(pelko::TouchPhase::began, point);
  runtime().post(pelko::TouchPhase::ended, point);
  runtime().step();
}

void Rig::press(std::string_view buttonId) const {
  const Ref<pelko::Button> found = button(buttonId);
  if (!found) throw std::runtime_error(fmt::format("No button {} is shown", buttonId));
  tap(found->stageBounds().centre());
}

Ref<pelko::Node> Rig::named(std::string_view myName) const {
  for (const auto& node : all<pelko::Node>()) {
    if (node->myName == myName) return node;
  }
  return {};
}

Ref<pelko::Button> Rig::button(std::string_view id) const {
  for (const auto& candidate : all<pelko::Button>()) {
    if (candidate->id == id && candidate->isShown()) return candidate;
  }
  return {};
}

}  // namespace playtest
