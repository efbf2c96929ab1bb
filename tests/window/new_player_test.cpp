#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "app/config.h"
#include "playtest/desktop.h"
#include "support/game_test.h"

namespace pelko {
namespace {

namespace fs = std::filesystem;
using platform::Process;
using playtest::Desktop;

/// Only the film shows more different pictures than this before the main menu.
constexpr int kStillPictures = 10;

/// The real program in a real window, known only by what is on the screen and on the disk.
class NewPlayer : public testing::Test {
 protected:
  /// On a clock that runs this many times faster than the wall, which the film and the splashes
  /// would otherwise take most of a minute of.
  static constexpr int kClockRate = 8;

  void launch() {
    std::vector<std::string> command = desktop.gameCommand(playtest::gameProgram(), home.path());
    command.insert(command.end() - 1, fmt::format("PELKO_CLOCK_RATE={}", kClockRate));
    game.emplace(command);
  }

  /// Whether the screen shows the middle of that picture, which is opaque, at that place.
  bool sees(std::string_view picture, Size size, Vec2 at) {
    const platform::Snapshot& wanted = expectedScreen(picture, size, at);
    const platform::Snapshot screen = desktop.screenshot();

    const int reach =
        static_cast<int>(std::min(size.width, size.height) / 6) * Desktop::kPixelsPerPoint;
    const Vec2 centre = at * Desktop::kPixelsPerPoint;
    int difference = 0;
    for (int y = static_cast<int>(centre.y) - reach; y < centre.y + reach; ++y) {
      for (int x = static_cast<int>(centre.x) - reach; x < centre.x + reach; ++x) {
        const Color a = wanted.at(x, y);
        const Color b = screen.at(x, y);
        difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    }
    return difference < 20 * (4 * reach * reach);
  }

  /// Throws if it does not come to hold, however slow the machine.
  template <typename Condition>
  void await(std::string_view what, Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!holds()) {
      if (std::chrono::steady_clock::now() > deadline) {
        desktop.screenshot().savePng("stuck.png");
        throw std::runtime_error(
            fmt::format("Waited in vain for {}; see {}", what, fs::absolute("stuck.png").string()));
      }
      std::this_thread::sleep_for(50ms);
    }
  }

  /// The picture alone where it should be. Drawn once, so that a wait looks at the screen often
  /// enough to count the film's pictures even on a busy machine.
  const platform::Snapshot& expectedScreen(std::string_view picture, Size size, Vec2 at) {
    const std::string key =
        fmt::format("{} {} {} {} {}", picture, size.width, size.height, at.x, at.y);
    auto found = expected_.find(key);
    if (found == expected_.end()) {
      Group expected;
      expected.add<Image>(picture, size, at);
      easel.draw(expected, kStageBounds);
      found = expected_.emplace(key, easel.snapshot()).first;
    }
    return found->second;
  }

  void awaitPicture(std::string_view picture, Size size, Vec2 at) {
    await(picture, [&] { return sees(picture, size, at); });
  }

  int countPicturesUntilTheMenu() {
    int pictures = 0;
    std::vector<Color> last;
    await("the main menu", [&] {
      std::vector<Color> pixels = desktop.screenshot().pixels;
      if (pixels != last) ++pictures;
      last = std::move(pixels);
      return sees("btn_playOn.png", {90, 90}, {240, 200});
    });
    return pictures;
  }

  void clickPicture(std::string_view picture, Size size, Vec2 at) {
    awaitPicture(picture, size, at);
    desktop.click(at);
  }

  nlohmann::json saved(const char* store) const {
    return nlohmann::json::parse(std::ifstream(home.path() / kProgramName / store));
  }

  Desktop desktop;
  platform::ScratchDirectory home;
  platform::OffscreenDisplay easel{playtest::resources().assets, playtest::resources().fonts, 960,
                                   640, kImageSuffixes};
  std::optional<Process> game;
  std::map<std::string, platform::Snapshot> expected_;
};

TEST_F(NewPlayer, WinsTheFirstLevelAndFindsItWonAtTheNextStart) {
  launch();
  EXPECT_GT(countPicturesUntilTheMenu(), kStillPictures);
  EXPECT_EQ(saved("opciones.json")["historia"], 1);

  clickPicture("btn_playOn.png", {90, 90}, {240, 200});
  clickPicture("level1-act.png", {60, 50}, {60, 30});
  clickPicture("okbtn.png", {40, 40}, {400, 50});
  awaitPicture("pausebtn.png", {30, 30}, {442, 288});
  const playtest::Shot shot = playtest::recordingOf(1, "stars").shots.at(0);
  desktop.drag({140, 210}, shot.target());
  await("the win", [&] {
    desktop.click({60, 60});
    return sees("nextlevelbtn.png", {60, 60}, {371, 186});
  });
  const int stars = saved("niveles.json")["nivel1_estrellas"];
  EXPECT_GT(stars, 0);
  EXPECT_EQ(game->stop(), 0);

  launch();
  EXPECT_THAT(countPicturesUntilTheMenu(),
              testing::AllOf(testing::Ge(4), testing::Le(kStillPictures)))
      << "Two splashes, the loading picture and the menu";
  desktop.click({240, 200});
  awaitPicture("level2-act.png", {60, 50}, {130, 30});
  for (int star = 0; star < kStarsPerLevel; ++star) {
    EXPECT_EQ(sees("star.png", {15, 15}, {50.0F + 15 * star, 50}), star < stars);
  }
  EXPECT_FALSE(sees("candado.png", {20, 20}, {155, 45}));
  EXPECT_TRUE(sees("candado.png", {20, 20}, {225, 45}));
  desktop.click({130, 30});
  await("level 2", [&] { return fs::exists(home.path() / kProgramName / "level2.data"); });
  EXPECT_EQ(game->stop(), 0);
}

}  // namespace
}  // namespace pelko
