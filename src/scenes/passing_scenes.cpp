/*
 * Each constructor here puts its pictures or film on the stage and arranges its own exit, so a
 * scene needs no further call once it is built. Still pictures leave by a timer of the scene's
 * scope, the film by its end callback. Both ways finish in changeScene, which is given the next
 * scene by name.
 */
#include "scenes/passing_scenes.h"

#include <utility>

#include "app/lettering.h"
#include "app/scene_names.h"
#include "app/stores.h"
#include "platform/core/log.h"

namespace pelko {
namespace {

constexpr std::string_view kFilm = "gameintro.mov";

}  // namespace

Splash::Splash(Game& game, std::string_view logo, std::string next, platform::SceneEffect effect)
    : GameScene(game) {
  const Ref<Group> pictures = scope().addStageGroup();
  addScreenPicture(pictures, "LgBackground.png");
  addScreenPicture(pictures, logo);
  // The lambda keeps its own copy of the name, because the parameter is gone by the time the 2.5
  // seconds are over.
  scope().after(2500ms, [this, next = std::move(next), effect] { changeScene(next, effect); });
}

Loader::Loader(Game& game, std::string target, Duration delay)
    : GameScene(game), pictures_(scope().addStageGroup()) {
  addScreenPicture(pictures_, "loading.png");
  scope().after(delay, [this, target = std::move(target)] { changeScene(target); });
}

LevelIntro::LevelIntro(Game& game, const LevelDefinition& level)
    : Loader(game, levelName(level.number), level.introDelay) {
  // The base class has already put the loading picture into the same group, so the title is added
  // after it.
  drawShadowedText(pictures(), runtime().fonts, 10, level.title, {198, 207, 140}, 80);
}

Story::Story(Game& game) : GameScene(game) {
  if (isOn(game.opciones, kStorySeenKey)) {
    platform::log("entro a cambiar escena");
    // Even a film that was already seen leaves by a timer, so that the change is not requested
    // from inside the constructor.
    scope().after(1ms, [this] { changeScene("loadmainmenu", platform::SceneEffect::crossfade); });
  } else {
    platform::log("muestra historia 0");
    film_.emplace(runtime(),
                  platform::VideoOptions{
                      .file = kFilm, .showControls = false, .onEnd = [this] { onFilmEnd(); }});
  }
}

void Story::onFilmEnd() {
  platform::log("termino video");
  // Written at the end of the film and not at its start, so a film that is broken off plays again.
  saveSetting(game().opciones, kStorySeenKey, true);
  changeScene("loadmainmenu");
}

StoryInGame::StoryInGame(Game& game)
    : GameScene(game), film_(runtime(), {.file = kFilm, .showControls = true, .onEnd = [this] {
                                           changeScene("loadmainmenu");
                                         }}) {}

}  // namespace pelko
