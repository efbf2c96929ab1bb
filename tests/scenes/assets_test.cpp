#include <set>

#include "scenes/scene_table.h"
#include "support/game_test.h"

namespace pelko {
namespace {

/// Has a folder of its own, to learn which files the scenes miss.
class SceneAssets : public testing::Test {
 protected:
  void checkPictures() {
    for (const auto& image : rig.all<Image>()) {
      const auto clip = image.as<Clip>();
      for (const std::string& file : clip ? clip->frames() : std::vector{image->file}) {
        if (!checked.insert(file).second) continue;
        const Size baked = resources.assets.pictureSize(file);
        EXPECT_TRUE(baked.width >= image->size().width && baked.height >= image->size().height)
            << file << " is missing, or smaller than it is shown";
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
};

TEST_F(SceneAssets, EverythingThatASceneAsksForIsBaked) {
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
