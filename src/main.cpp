#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "app/config.h"
#include "app/game.h"
#include "app/resources.h"
#include "platform/backend/host.h"
#include "platform/backend/sound/sound_card.h"
#include "platform/backend/window/window.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "scenes/scene_table.h"

namespace pelko {
namespace {

void play() {
  // An installation keeps the assets among the shared data.
  const Resources resources(
      platform::assetsFolder(std::filesystem::path("..") / "share" / kProgramName / "assets"));
  platform::Window window(resources.assets, resources.fonts,
                          {.title = std::string(kGameTitle),
                           .icon = "icon@2x.png",
                           .size = {960, 640},
                           .imageSuffixes = kImageSuffixes});
  platform::SoundCard soundCard;
  Game game(resources, {.documents = platform::userDataDirectory(kProgramName),
                        .device = platform::hostDevice(),
                        .seed = std::random_device()(),
                        .speaker = soundCard.speaker()});
  start(game);
  window.run(game.runtime, soundCard);
}

}  // namespace
}  // namespace pelko

int main() {
  try {
    pelko::play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    platform::log("{}: {}", pelko::kProgramName, error.what());
    return EXIT_FAILURE;
  }
}
