#pragma once

#include <string_view>

#include "app/config.h"
#include "app/game.h"
#include "platform/scene/scene.h"

namespace pelko {

/// A scene of this game.
class GameScene : public platform::Scene {
 public:
  explicit GameScene(Game& game) : Scene(game.runtime), game_(game) {}

 protected:
  Game& game() const { return game_; }
  platform::Runtime& runtime() const { return game_.runtime; }

  void changeScene(std::string_view name, platform::SceneEffect effect = {}) const {
    runtime().scenes.changeScene(name, effect);
  }

 private:
  Game& game_;
};

/// Adds a picture that covers the stage.
inline Ref<Image> addScreenPicture(const Ref<Group>& group, std::string_view file) {
  return group->add<Image>(file, kStageSize, kStageCentre);
}

}  // namespace pelko
