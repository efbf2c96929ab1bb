#include "app/game.h"

#include <utility>

#include "app/config.h"
#include "app/stores.h"

namespace pelko {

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
  seedProgress(niveles);
  seedSettings(opciones);
}

Game::~Game() {
  // The scenes hold on to this game, so they must go while it is still whole.
  runtime.scenes.clear();
}

}  // namespace pelko
