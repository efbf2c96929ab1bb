/*
 * Plays at random from every scene and then checks that a sensible player could still get back to
 * the main menu. A seeded dice picks touches, system events and odd display sizes, one choice per
 * frame. Each visit starts from a cleared set of scenes, plays some hundred frames, looks for the
 * way out and checks that nothing piled up on the stage or in the audio. The test parameter is the
 * seed, so a failure can be replayed.
 */
#include "endurance/effort.h"
#include "platform/backend/snapshot.h"
#include "scenes/scene_table.h"
#include "support/game_test.h"

namespace pelko {
namespace {

using platform::SystemEvent;

class RandomPlay : public support::GameTest, public testing::WithParamInterface<int> {
 protected:
  Vec2 anywhere() { return pointIn({0, 0, 480, 320}); }

  Vec2 pointIn(const Rect& area) {
    const auto between = [&](float low, float high) {
      return static_cast<float>(dice.between(static_cast<int>(low), static_cast<int>(high)));
    };
    return {between(area.left, area.right), between(area.top, area.bottom)};
  }

  /// Blind chance would seldom find the catapult or a button.
  Vec2 somewhereLikely() {
    const auto buttons = all<Button>();
    const int choice = dice.between(0, 9);
    // Four in ten points fall around the catapult and two in ten on a button. With no buttons on
    // show, those two go anywhere as well.
    if (choice < 4) return pointIn({125, 160, 195, 230});
    if (choice < 6 && !buttons.empty()) {
      return buttons[dice.between(1, static_cast<int>(buttons.size())) - 1]->position();
    }
    return anywhere();
  }

  void playOneFrame() {
    // One roll decides the whole frame: 6% begin a touch, 10% move it, 14% end it, 1% cancel it
    // and 0.5% suspend or resume. The rest only step. Nothing pairs the events up, so a touch may
    // end without a beginning and a resume may come without a suspend.
    const int choice = dice.between(0, 999);
    if (choice < 60) {
      runtime().post(TouchPhase::began, finger = somewhereLikely());
    } else if (choice < 160) {
      runtime().post(TouchPhase::moved,
                     finger = choice % 2 ? anywhere() : pointIn({0, 200, 90, 320}));
    } else if (choice < 300) {
      runtime().post(TouchPhase::ended, finger);
    } else if (choice < 310) {
      runtime().post(TouchPhase::cancelled, finger);
    } else if (choice < 315) {
      runtime().post(choice % 2 ? SystemEvent::applicationSuspend : SystemEvent::applicationResume);
    }
    runtime().step();
    if (choice >= 998) drawAtSomeSize();
  }

  void drawAtSomeSize() {
    platform::OffscreenDisplay(runtime().assets, runtime().fonts, dice.between(1, 800),
                               dice.between(1, 500), kImageSuffixes)
        .draw(*runtime().stage, kStageBounds);
  }

  /// Does what a sensible player would, from wherever chance has left the game.
  bool findsTheWayToTheMainMenu() {
    // Random play may have left a finger down, which would get in the way of the presses below.
    touch(TouchPhase::cancelled, finger);
    for (int move = 0; move < 300 && scene() != "mainmenu"; ++move) {
      // The order is a priority: the first of these buttons that is on show gets pressed. With
      // none there, a tap may move things along.
      const auto ways = {"Cerrar",      "MenuButton",  "LevelSelectButton",
                         "PauseButton", "CloseButton", "menuButton"};
      const auto* way = std::ranges::find_if(ways, [&](const char* id) { return !!button(id); });
      if (way != ways.end()) {
        press(*way);
      } else {
        tap({100, 100});
      }
      run(300ms);
    }
    return scene() == "mainmenu";
  }

  platform::Random dice{static_cast<std::uint32_t>(GetParam())};
  Vec2 finger;
};

constexpr int kSeeds = 8;

TEST_P(RandomPlay, NeverCrashesAndAlwaysLeavesAWayOn) {
  const std::vector<std::string> scenes = sceneNames();
  // The short run has 6,000 frames per seed, the long one 125,000.
  const int frames = endurance::effort(48'000, 1'000'000) / kSeeds;
  for (int visit = 0, played = 0; played < frames; ++visit) {
    // Between them, even the short runs begin in every scene.
    const std::string& first = scenes[(visit * kSeeds + GetParam()) % scenes.size()];
    runtime().scenes.clear();
    runtime().audio.stopAll();
    runtime().scenes.changeScene(first);
    // The last visit is played to its end, even past the number of frames asked for.
    for (int left = dice.between(200, 700); left > 0; --left, ++played) playOneFrame();

    ASSERT_TRUE(findsTheWayToTheMainMenu()) << "Stuck in " << scene() << " on visit " << visit;
    ASSERT_EQ(runtime().stage->children().size(), 1U) << "Left on the stage on visit " << visit;
    ASSERT_LE(tunes().size(), 1U);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, kSeeds));

}  // namespace
}  // namespace pelko
