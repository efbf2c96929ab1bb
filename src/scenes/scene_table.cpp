/*
 * Maps each scene name to a function that builds the scene, and hands the lookup to the scene
 * manager as its factory. A scene change therefore needs just a name, and a fresh scene is made
 * for every request. The fixed entries chain the logos, the story and the menus by those names; a
 * loop adds an intro and a play scene for each level.
 */
#include "scenes/scene_table.h"

#include <functional>
#include <map>
#include <memory>

#include "app/scene_names.h"
#include "engine/level_scene.h"
#include "levels/levels.h"
#include "scenes/credits.h"
#include "scenes/level_select.h"
#include "scenes/main_menu.h"
#include "scenes/more_games.h"
#include "scenes/options.h"
#include "scenes/passing_scenes.h"

namespace pelko {
namespace {

using SceneMaker = std::function<std::unique_ptr<platform::Scene>(Game&)>;
using SceneTable = std::map<std::string, SceneMaker, std::less<>>;

// The arguments are captured by copy and passed on after the game at each call, so one maker can
// build its scene many times.
template <typename T, typename... Args>
SceneMaker scene(Args... args) {
  return [=](Game& game) { return std::make_unique<T>(game, args...); };
}

SceneTable buildTable() {
  using platform::SceneEffect;
  SceneTable table = {
      {"loadBriskOtter",
       scene<Splash>("LgBriskOtterGames.png", "loadLantern", SceneEffect::crossfade)},
      {"loadLantern", scene<Splash>("LgLanternToons.png", "loadStory", SceneEffect::none)},
      {"loadStory", scene<Story>()},
      {"loadStoryInGame", scene<StoryInGame>()},
      {"loadmainmenu", scene<Loader>("mainmenu", 2500ms)},
      {"mainmenu", scene<MainMenu>()},
      {"loadlevels", scene<Loader>("levels", 1000ms)},
      {"levels", scene<LevelSelect>()},
      {"loadoptionsInGame", scene<Loader>("options", 1000ms)},
      {"options", scene<Options>()},
      {"lvlReset", scene<ProgressReset>()},
      {"loadCredits", scene<Loader>("creditos", 0ms)},
      {"creditos", scene<Credits>()},
      {"loadmore", scene<Loader>("moregames", 0ms)},
      {"moregames", scene<MoreGames>()},
  };
  for (int level = 1; level <= kLevelCount; ++level) {
    // The reference wrapper keeps scene() from copying the definition into both makers, so the
    // definition must live as long as the table.
    const auto definition = std::cref(levelDefinition(level));
    table.emplace(levelIntroName(level), scene<LevelIntro>(definition));
    table.emplace(levelName(level), scene<LevelScene>(definition));
  }
  return table;
}

const SceneTable& sceneTable() {
  // Built at the first lookup and shared from then on.
  static const SceneTable kTable = buildTable();
  return kTable;
}

}  // namespace

void installScenes(Game& game) {
  // The factory holds the game by reference, so the game must outlive its use. An unknown name
  // yields a null scene.
  game.runtime.scenes.setFactory([&game](std::string_view name) {
    const auto found = sceneTable().find(name);
    return found != sceneTable().end() ? found->second(game) : nullptr;
  });
}

void start(Game& game) {
  installScenes(game);
  game.runtime.scenes.changeScene("loadBriskOtter");
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  // The map's order is by character code, so "loadStory" comes before "loadlevels".
  for (const auto& [name, maker] : sceneTable()) names.push_back(name);
  return names;
}

}  // namespace pelko
