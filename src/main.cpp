#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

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

/// The tests of the whole program hurry through the film and the splashes with PELKO_CLOCK_RATE,
/// a number of times faster than real time; anything else leaves the game in real time.
double clockRate() {
  const char* text = std::getenv("PELKO_CLOCK_RATE");
  char* end = nullptr;
  const double rate = text ? std::strtod(text, &end) : 1;
  return end != text && *end == '\0' && rate >= 1 && rate <= 100 ? rate : 1;
}

void play() {
  // An installation keeps the assets among the shared data.
  const Resources resources(platform::assetsFolder(PELKO_INSTALLED_ASSETS));
  // Each copy rewrites the whole store from what it holds, so a second one would undo the first's
  // wins. It must not touch any file either.
  const auto documents = platform::userDataDirectory(kProgramName);
  const platform::FolderLock lock(documents);
  if (lock.isTaken()) {
    throw std::runtime_error(fmt::format(
        "another copy of the game is running and saving to {}; only one may", documents.string()));
  }
  // Where no copy can be kept out, this one stays out, rather than risk the player's progress.
  if (!lock.isHeld()) {
    throw std::runtime_error(fmt::format(
        "cannot lock {} against a second copy of the game ({}), which could undo this one's wins",
        documents.string(), lock.error()));
  }
  platform::Window window(resources.assets, resources.fonts,
                          {.title = std::string(kGameTitle),
                           .icon = "icon@2x.png",
                           .size = {960, 640},
                           .imageSuffixes = kImageSuffixes,
                           .clockRate = clockRate()});
  platform::SoundCard soundCard;
  Game game(resources, {.documents = documents,
                        .device = platform::hostDevice(),
                        .seed = std::random_device()(),
                        .speaker = soundCard.speaker()});
  start(game);
  window.run(game.runtime, soundCard);
}

/// Says why the game stops: on the console, and in a box for a player who started it from the
/// desktop and would otherwise see nothing happen. The tests keep the box away with
/// PELKO_NO_MESSAGE_BOX.
int stop(const std::string& sentence) {
  platform::log("{}: {}", kProgramName, sentence);
  const char* isQuiet = std::getenv("PELKO_NO_MESSAGE_BOX");
  if (!isQuiet || *isQuiet == '\0') {
    std::string shown = sentence;
    // The console's line reads on from the program's name; the box shows a sentence on its own.
    if (!shown.empty()) {
      shown.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(shown.front())));
      if (std::string_view(".!?").find(shown.back()) == std::string_view::npos) shown += '.';
    }
    platform::showMessage(
        fmt::format("{} cannot start", kGameTitle), shown,
        platform::assetsFolder(PELKO_INSTALLED_ASSETS) / "fonts" / "DejaVuSans.ttf");
  }
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace pelko

int main() {
  try {
    pelko::play();
    return EXIT_SUCCESS;
  } catch (const std::bad_alloc&) {
    return pelko::stop("there is not enough memory to run the game");
  } catch (const std::exception& error) {
    return pelko::stop(error.what());
  }
}
