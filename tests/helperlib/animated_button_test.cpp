/*
 * Tests the animated button: its two frames, its label, its sound, its callback and the scene
 * change it can start. newButton() in the fixture builds a button that counts releases and returns
 * once it has begun to listen, so each test starts at its first real touch. Two points just inside
 * and outside the button stand for good and slipped releases. The scene factory and the audio
 * signal record what the button sets off, so tests can tell a callback from a scene change and a
 * started sound from one still playing.
 */
#include "helperlib/fixture.h"

namespace helper {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kInside = {240, 160};
constexpr Vec2 kOutside = {10, 10};
const std::string kNoSound =
    "Error : Either the sound doesn't exist or you have not specified a sound to play on touch\n";

class HelperAnimatedButtonTest : public LibraryTest {
 protected:
  HelperAnimatedButtonTest() {
    for (const char* name : {"menubtn.png", "menubtn-over.png", "youwin.wav"}) borrow(name);
    // Records the name of each scene as it is built and returns an empty one, so no real scene is
    // needed.
    runtime.scenes.setFactory([this](std::string_view name) {
      scenesBuilt.emplace_back(name);
      return std::make_unique<platform::Scene>(runtime);
    });
    scope.on(runtime.audio.started, [this](const platform::Playing&) { ++soundsStarted; });
  }

  /// A button that counts its releases and has begun to listen.
  Ref<AnimatedButton> newButton(ButtonParams params) {
    params.frames = {"menubtn.png", "menubtn-over.png"};
    params.customFunction = [this] { ++releases; };
    params.group = group;
    auto button = library.newButton(params);
    // The button begins to listen after 600 ms. The trial tap takes up the last two frames of that
    // time and must be ignored; when it is over the button is ready.
    run(600ms - 2 * kFrame);
    tap(kInside);
    EXPECT_EQ(button->currentFrame(), 1) << "it answered too early";
    return button;
  }

  // Must be declared before group, which is made from it.
  platform::Scope scope{runtime};
  Ref<Group> group = scope.addStageGroup();
  std::vector<std::string> scenesBuilt;
  int releases = 0;
  int soundsStarted = 0;
};

TEST_F(HelperAnimatedButtonTest, APlainButtonStaysDownAndMissesItsSound) {
  const auto button = newButton({});
  // Without a sound the complaint comes twice, at the press and again at the release inside.
  EXPECT_EQ(consoleOf([&] { tap(kInside); }), kNoSound + kNoSound);
  EXPECT_EQ(button->file, "menubtn-over.png");

  button->shouldResetFrame = true;
  button->sceneChangesTo = "levels";
  // Released outside, the button complains for the press alone. The callback still runs, which
  // makes two releases, but the scene is not changed.
  EXPECT_EQ(consoleOf([&] { drag(kInside, kOutside); }), kNoSound);
  run(1s);
  EXPECT_EQ(button->file, "menubtn.png");
  EXPECT_EQ(releases, 2);
  EXPECT_THAT(scenesBuilt, IsEmpty());
}

TEST_F(HelperAnimatedButtonTest, PlaysItsSoundAtTheChosenMomentAndFromItsStart) {
  const auto button = newButton({.sound = "youwin.wav"});
  // A sound without a chosen moment is not played, yet it also stops the complaint.
  EXPECT_EQ(consoleOf([&] { tap(kInside); }), "");
  EXPECT_EQ(soundsStarted, 0);

  button->soundOn = SoundOn::press;
  drag(kInside, kOutside);
  EXPECT_EQ(soundsStarted, 1);

  button->soundOn = SoundOn::release;
  drag(kInside, kOutside);
  EXPECT_EQ(soundsStarted, 1);
  // A release exactly on the corner still counts as inside.
  drag(kInside, {button->stageBounds().right, button->stageBounds().top});
  EXPECT_EQ(soundsStarted, 2);
  // Two starts but one sound playing: the second start replaces the first instead of sounding over
  // it.
  EXPECT_EQ(runtime.audio.playing().size(), 1U);
}

TEST_F(HelperAnimatedButtonTest, TheLabelLiesOnTheButtonAndFollowsIt) {
  const auto button = newButton({.x = 100, .label = "Menu", .g = 0});
  EXPECT_THAT(group->children(), ElementsAre(Ref<Node>(button), Ref<Node>(button->text)));
  EXPECT_EQ(button->text->position(), (Vec2{100, 160}));
  // Only green was given; the other channels keep their default of 255.
  EXPECT_EQ(button->text->style.color, (platform::Color{255, 0, 255}));
  EXPECT_EQ(button->text->style.size, 14);

  // Without an x the button goes to the default 240, not to where it was. The label has to follow
  // on both axes.
  library.moveObjectTo({.target = button, .y = 50});
  run(300ms + kFrame);
  EXPECT_EQ(button->text->position(), (Vec2{240, 50}));
}

TEST_F(HelperAnimatedButtonTest, BlocksTouchesUntilTheSceneManagerIsAskedAndTheGroupGoes) {
  newButton({.sound = "youwin.wav", .soundOn = SoundOn::release, .sceneChangesTo = "levels"});
  // Any touch the button lets through fails the test, even after it has stopped answering.
  scope.on(runtime.touches.unhandled, [](const TouchEvent&) { ADD_FAILURE(); });
  tap(kInside);
  // The button has given its one answer, so this release is not counted, but the touch is still
  // swallowed.
  drag(kInside, kOutside);
  EXPECT_EQ(releases, 1);
  EXPECT_THAT(scenesBuilt, IsEmpty());

  EXPECT_EQ(consoleOf([&] { run(kFrame); }), "NNN\n");
  EXPECT_THAT(scenesBuilt, ElementsAre("levels"));
  // The group goes with the change of scene; the sound must survive that.
  EXPECT_FALSE(group);
  run(4 * kFrame);
  EXPECT_EQ(runtime.scenes.currentName(), "levels");
  EXPECT_EQ(runtime.audio.playing().size(), 1U) << "the sound was cut off";
}

TEST_F(HelperAnimatedButtonTest, EvenWithoutADelayTheChangeIsNotMadeWithinTheTouch) {
  newButton({.sound = "youwin.wav", .sceneChangesTo = "levels", .delayBeforeChange = 0ms});
  // No step is run between the two deliveries and the first check, so a scene built here would
  // have been built inside the touch handler.
  runtime.touches.deliver(TouchPhase::began, kInside);
  runtime.touches.deliver(TouchPhase::ended, kInside);
  EXPECT_THAT(scenesBuilt, IsEmpty());
  consoleOf([&] { run(kFrame); });
  EXPECT_THAT(scenesBuilt, ElementsAre("levels"));
}

TEST_F(HelperAnimatedButtonTest, TheSceneChangerLeavesTheButtonInPlaceAndListening) {
  library.usesSceneManager = false;
  newButton({.removeListenerOnTouch = true,
             .sound = "youwin.wav",
             .sceneChangesTo = "levels",
             .sceneChangesWithEffect = "crossfade",
             .delayBeforeChange = 200ms});
  tap(kInside);
  // Without the scene manager the button keeps listening in spite of removeListenerOnTouch, so
  // both taps count. The scene is nevertheless built just once.
  tap(kInside);
  EXPECT_EQ(releases, 2);
  EXPECT_THAT(scenesBuilt, IsEmpty());
  EXPECT_EQ(consoleOf([&] { run(400ms); }), "");
  EXPECT_THAT(scenesBuilt, ElementsAre("levels"));
  EXPECT_TRUE(runtime.scenes.isChanging()) << "the cross-fade should still be running";
  EXPECT_EQ(group->children().size(), 1U);
}

TEST_F(HelperAnimatedButtonTest, AOneTimeButtonAnswersOneReleaseInside) {
  newButton({.removeListenerOnTouch = true, .sound = "youwin.wav"});
  // Slipping off still runs the callback but does not use up the one answer. The next tap does,
  // and the last one finds nobody listening: two releases in all.
  drag(kInside, kOutside);
  tap(kInside);
  tap(kInside);
  EXPECT_EQ(releases, 2);
}

TEST_F(HelperAnimatedButtonTest, ACancelledTouchKeepsTheFocusUntilAnotherEnds) {
  const auto button = newButton({.sound = "youwin.wav"});
  touch(TouchPhase::began, kInside);
  touch(TouchPhase::cancelled, kInside);
  EXPECT_EQ(runtime.touches.focus(), Ref<Node>(button));
  // The button kept the focus after the cancelled touch, so it receives this tap although it lies
  // outside, counts its end as a release and then lets go.
  tap(kOutside);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(runtime.touches.focus());
}

}  // namespace
}  // namespace helper
