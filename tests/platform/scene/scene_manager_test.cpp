/*
 * Checks how the scene manager moves from one scene to the next. A factory builds scenes that note
 * their construction, cleaning and destruction, and the tests compare those notes with what is
 * shown and which name is current. A change begins in changeScene and is completed by later steps
 * of the runtime.
 */
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/stage_test.h"

namespace platform {
namespace {

/// Notes the stations of its life. The one named "loader" asks for "b" at once.
class NotingScene : public Scene {
 public:
  // Keeps a reference to the record, which therefore has to outlive the scene.
  NotingScene(Runtime& runtime, std::string name, std::vector<std::string>& happened)
      : Scene(runtime), name_(std::move(name)), happened_(happened) {
    happened_.push_back("new " + name_);
    // Asking right here would be too early, as the change to this scene is still under way and
    // would swallow the request.
    if (name_ == "loader") scope().after(0ms, [&runtime] { runtime.scenes.changeScene("b"); });
  }
  ~NotingScene() override { happened_.push_back("gone " + name_); }

  void clean() override { happened_.push_back("clean " + name_); }

 private:
  std::string name_;
  std::vector<std::string>& happened_;
};

class SceneManagerTest : public StageTest {
 protected:
  SceneManagerTest() {
    scenes.setFactory([this](std::string_view name) -> std::unique_ptr<Scene> {
      if (name == "unknown") return nullptr;
      if (name == "broken") throw std::runtime_error("a broken scene");
      auto scene = std::make_unique<NotingScene>(runtime, std::string(name), happened);
      // Lets the tests look at the scene that was built last, though the manager owns it.
      newest = scene->view();
      return scene;
    });
    scenes.changeScene("a");
    runtime.step();
    // Every test starts in scene "a" with an empty record.
    happened.clear();
  }
  // The record is destroyed before the runtime in the base class, so scenes left to the runtime
  // would note their end in a vector that is gone.
  ~SceneManagerTest() override { scenes.clear(); }

  SceneManager& scenes = runtime.scenes;
  Ref<Group> newest;
};

TEST_F(SceneManagerTest, BuildsTheNextSceneUnseenBeforeItCleansTheOld) {
  const Ref<Group> old = newest;
  scenes.changeScene("b");
  // The new scene is built within the call, but stays hidden until the step that swaps the two.
  EXPECT_FALSE(newest->isShown());
  EXPECT_TRUE(old->isShown());
  runtime.step();
  EXPECT_THAT(happened, ElementsAre("new b", "clean a", "gone a"));
  EXPECT_TRUE(newest->isShown());
  EXPECT_FALSE(old);
}

TEST_F(SceneManagerTest, AChangeToASceneThatThrowsIsNotHalfMade) {
  const Ref<Group> old = newest;
  EXPECT_THROW(scenes.changeScene("broken"), std::runtime_error);
  // Were the change still marked as under way, the request for "b" below would be ignored.
  EXPECT_FALSE(scenes.isChanging());
  runtime.step();
  EXPECT_EQ(scenes.currentName(), "a");
  EXPECT_TRUE(old->isShown());
  scenes.changeScene("b");
  runtime.step();
  EXPECT_EQ(scenes.currentName(), "b");
}

TEST_F(SceneManagerTest, CrossfadesIn400MsAndFinishesAfter450) {
  scenes.changeScene("b", SceneEffect::crossfade);
  run(200ms);
  // Halfway, 200 of 400 ms; the fade is applied to the parent of the scene's own view.
  EXPECT_FLOAT_EQ(newest->parent()->alpha, 0.5);
  run(233ms);
  // At 433 ms the fade is complete but the change is not; the next frame passes 450 ms.
  EXPECT_EQ(scenes.currentName(), "a");
  runtime.step();
  EXPECT_EQ(scenes.currentName(), "b");
}

TEST_F(SceneManagerTest, IgnoresTheCurrentSceneAnUnknownOneAndRequestsDuringAChange) {
  // Names match whatever their case, so this is the current scene and nothing is built.
  scenes.changeScene("A");
  EXPECT_THAT(support::consoleOf([&] { scenes.changeScene("unknown"); }),
              testing::HasSubstr("unknown"));
  scenes.changeScene("b");
  // Dropped rather than queued: even after a second no "new c" is noted.
  scenes.changeScene("c");
  run(1s);
  EXPECT_THAT(happened, ElementsAre("new b", "clean a", "gone a"));
}

TEST_F(SceneManagerTest, ASceneMayMoveOnFromATimerOfNoDelay) {
  scenes.changeScene("loader");
  // The timer has to fire after the change to "loader" is complete, or its request would be
  // ignored as one made during a change.
  run(Frames(2));
  EXPECT_EQ(scenes.currentName(), "b");
}

}  // namespace
}  // namespace platform
