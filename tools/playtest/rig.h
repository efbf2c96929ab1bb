#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/level_scene.h"
#include "platform/storage/scratch_directory.h"

namespace playtest {

using pelko::Ref;
using pelko::Vec2;

/// The real game without a window, in a scratch data directory, and a finger to play it with.
class Rig {
 public:
  /// No scene has been entered yet. The options' documents folder is replaced by the scratch one.
  explicit Rig(const pelko::Resources& resources, pelko::GameOptions options = {});

  /// Ends the game and launches it again on the same data.
  void relaunch();

  pelko::Game& game() const { return *game_; }
  platform::Runtime& runtime() const { return game_->runtime; }
  const std::filesystem::path& documents() const { return documents_.path(); }

  /// Null while another kind of scene is shown.
  pelko::LevelScene* level() const;

  void run(pelko::Duration time) const;

  /// Runs until that scene has been entered. Throws if it does not come within a minute.
  void runUntilScene(std::string_view name) const;

  /// Enters a level the way the game does: through its intro screen.
  void enterLevel(int number) const;

  /// Both take one frame. `press` throws if no such button is shown.
  void tap(Vec2 point) const;
  void press(std::string_view buttonId) const;

  /// Every node of that type on the stage, shown or not, in drawing order.
  template <typename T>
  std::vector<Ref<T>> all() const {
    std::vector<Ref<T>> found;
    runtime().stage->forEachDescendant([&](const Ref<pelko::Node>& node) {
      if (auto typed = node.template as<T>()) found.push_back(std::move(typed));
    });
    return found;
  }

  /// The first node of that `myName`, and the shown button of that id. Empty if there is none.
  Ref<pelko::Node> named(std::string_view myName) const;
  Ref<pelko::Button> button(std::string_view id) const;

 private:
  const pelko::Resources& resources_;
  pelko::GameOptions options_;
  platform::ScratchDirectory documents_;
  std::unique_ptr<pelko::Game> game_;
};

}  // namespace playtest
