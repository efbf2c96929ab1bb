#include "app/game.h"

#include <utility>

#include "app/config.h"
#include "app/scene_names.h"
#include "app/stores.h"
#include "platform/storage/files.h"

namespace pelko {
namespace {

/// A save that was killed leaves a temporary file beside its store, as large as the store.
void removeLeftovers(const std::filesystem::path& documents) {
  platform::removeLeftovers(documents / "niveles.json");
  platform::removeLeftovers(documents / "opciones.json");
  for (int level = 1; level <= kLevelCount; ++level) {
    platform::removeLeftovers(documents / bestScoreFileName(level));
  }
}

}  // namespace

Game::Game(const Resources& gameResources, GameOptions options)
    : resources(gameResources),
      runtime({
          .stageSize = kStageSize,
          .assets = resources.assets,
          .fonts = resources.fonts,
          .documents = std::move(options.documents),
          .device = std::move(options.device),
          .seed = options.seed,
          .startTime = options.startTime,
          .speaker = options.speaker,
      }),
      niveles(runtime.documents / "niveles.json"),
      opciones(runtime.documents / "opciones.json"),
      social(runtime, std::move(options.socialHost)) {
  removeLeftovers(runtime.documents);
  seedProgress(niveles);
  seedSettings(opciones);
}

Game::~Game() {
  // The scenes hold on to this game, so they must go while it is still whole.
  runtime.scenes.clear();
}

}  // namespace pelko
