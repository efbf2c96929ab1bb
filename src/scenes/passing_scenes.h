#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/game_scene.h"
#include "engine/level_definition.h"
#include "platform/media/video_player.h"

// Scenes that show a picture or the film and move on by themselves.
namespace pelko {

/// A logo.
class Splash : public GameScene {
 public:
  Splash(Game& game, std::string_view logo, std::string next, platform::SceneEffect effect);
};

/// The loading picture, for a fixed time.
class Loader : public GameScene {
 public:
  Loader(Game& game, std::string target, Duration delay);

 protected:
  const Ref<Group>& pictures() const { return pictures_; }

 private:
  Ref<Group> pictures_;
};

/// A level's title over the loading picture.
class LevelIntro : public Loader {
 public:
  LevelIntro(Game& game, const LevelDefinition& level);
};

/// The intro film, until it has once been watched to its end.
class Story : public GameScene {
 public:
  explicit Story(Game& game);

 private:
  void onFilmEnd();

  std::optional<platform::VideoPlayer> film_;
};

/// The intro film with playback controls.
class StoryInGame : public GameScene {
 public:
  explicit StoryInGame(Game& game);

 private:
  platform::VideoPlayer film_;
};

}  // namespace pelko
