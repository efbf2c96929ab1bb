#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/core/log.h"
#include "platform/runtime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kCrossfadeTime = 400ms;
constexpr auto kCrossfadeFinishTime = 450ms;

bool isSameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Scene::Scene(Runtime& runtime) : scope_(runtime), view_(scope_.addGroup(runtime.scenes.view_)) {}

SceneManager::SceneManager(Runtime& runtime) : scope_(runtime), view_(scope_.addStageGroup()) {}

void SceneManager::changeScene(std::string_view name, SceneEffect effect) {
  if (isChanging() || isSameName(name, current_.name)) return;

  // Started before the scene is built, so that it fires before a timer of no delay which that
  // scene starts to ask for the following change.
  const bool fades = effect == SceneEffect::crossfade;
  finishTimer_ = scope_.after(fades ? kCrossfadeFinishTime : 0ms, [this] { finishChange(); });

  std::unique_ptr<Scene> scene;
  try {
    scene = factory_ ? factory_(name) : nullptr;
  } catch (...) {
    // Otherwise the timer would finish a change to nothing.
    finishTimer_.cancel();
    throw;
  }
  if (!scene) {
    log("There is no scene named {}", name);
    finishTimer_.cancel();
    return;
  }
  next_ = {std::string(name), std::move(scene), view_->add<Group>()};
  next_.layer->insert(next_.scene->view());
  next_.layer->alpha = 0;
  if (fades) scope_.tween(next_.layer, {.alpha = 1, .time = kCrossfadeTime});
}

void SceneManager::finishChange() {
  if (current_.scene) current_.scene->clean();
  current_.layer->remove();
  current_ = std::exchange(next_, {});
  current_.layer->alpha = 1;
}

void SceneManager::clear() {
  finishTimer_.cancel();
  next_ = {};
  current_ = {};
  view_->clear();
}

}  // namespace platform
