#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "scenes/scene_table.h"
#include "support/game_test.h"
#include "support/printers.h"

namespace pelko {
namespace {

/// The pictures that are also shown a little smaller or shorter than they were drawn, on purpose.
const std::set<std::tuple<std::string, float, float>> kSecondSizes = {
    {"tablon.png", 370, 150},      // the board of a loss
    {"star.png", 15, 15},          // the level select's stars
    {"backBtn.png", 20, 20},       // the way back from the more-games screen
    {"backBtn-over.png", 20, 20},  // and the same pressed
    {"pared.png", 10, 60},         // a short gate, which keeps a wall's body
};

/// Has a folder of its own, to learn which files the scenes miss.
class SceneAssets : public testing::Test {
 protected:
  /// Holds every picture on the stage, and each frame of a clip, to its baked file, and to the size
  /// at which the baker drew it, which is the size of its outline too.
  void checkPictures() {
    for (const auto& image : rig.all<Image>()) {
      const auto clip = image.as<Clip>();
      const auto [width, height] = image->size();
      for (const std::string& file : clip ? clip->frames() : std::vector{image->file}) {
        if (!checked.insert(fmt::format("{} {}x{}", file, width, height)).second) continue;
        const Size baked = resources.assets.pictureSize(file);
        EXPECT_TRUE(baked.width >= width && baked.height >= height)
            << file << " is missing, or smaller than it is shown";
        const auto drawn = drawnSizes.find(file.substr(0, file.rfind('.')));
        if (drawn != drawnSizes.end() && !kSecondSizes.contains({file, width, height})) {
          EXPECT_EQ(image->size(), drawn->second) << file << " is shown at another size";
        }
      }
    }
  }

  /// Holds each button down, to see its other picture.
  void checkButtons() {
    for (const auto& button : rig.all<Button>()) {
      for (const TouchPhase phase : {TouchPhase::began, TouchPhase::cancelled}) {
        rig.runtime().touches.deliver(phase, button->stageBounds().centre());
        checkPictures();
      }
    }
  }

  const Resources resources{playtest::assetsFolder()};
  const playtest::Rig rig{resources};
  std::set<std::string> checked;

  /// The size of each picture as the baker drew it, by its name.
  const std::map<std::string, Size> drawnSizes = [this] {
    std::map<std::string, Size> drawn;
    const auto pictures =
        nlohmann::json::parse(std::ifstream(resources.assets.find("pictures.json").value()));
    for (const auto& [name, size] : pictures.items()) {
      drawn[name] = {size.at("width").get<float>(), size.at("height").get<float>()};
    }
    return drawn;
  }();
};

TEST_F(SceneAssets, EverythingThatASceneShowsIsBakedAtTheSizeItIsShown) {
  for (const std::string& name : sceneNames()) {
    rig.runtime().scenes.clear();
    rig.runtime().audio.stopAll();
    rig.runtime().scenes.changeScene(name);
    checkPictures();
    rig.run(300ms);
    checkButtons();
  }

  rig.enterLevel(2);
  rig.run(5s);
  checkButtons();
  rig.press("PauseButton");
  checkButtons();

  const playtest::Shot miss = {0, 0, 320};
  for (const auto& recording : {playtest::recordingOf(1, "win"), {1, {miss, miss, miss, miss}}}) {
    rig.enterLevel(1);
    ASSERT_TRUE(playtest::Playthrough(rig, recording).finish().result);
    rig.run(2s);
    checkButtons();
  }
  EXPECT_THAT(resources.assets.missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace pelko
