/*
 * Builds a button from picture frames and carries it from a touch to a change of scene.
 * `newButton` makes the clip and its label, and adds a touch listener that starts later. That
 * listener hands each event to `onButtonTouch`, which sets the frame and runs the custom function,
 * and passes a release inside the button on to `onButtonRelease`. `isListening_` is the switch
 * between them: once it is cleared, later touches no longer reach `onButtonTouch`.
 */
#include "helperlib/animated_button.h"

#include "helperlib/library.h"
#include "helperlib/making.h"
#include "platform/core/log.h"

namespace helper {
namespace {

// Frames count from 1, so these are the first two entries of `frames`.
constexpr int kRestFrame = 1;
constexpr int kPressedFrame = 2;

/// Too faint to see, but a node that is wholly transparent takes no touches.
constexpr float kBlockerAlpha = 0.01F;

// Keeps the scene from being touched while a change waits for its delay: the listener answers
// true, which reports each touch as handled. Without a group it adds nothing.
void blockTouches(platform::Scope& scope, const Ref<Group>& group) {
  if (!group) return;
  const auto blocker =
      group->add<platform::Rectangle>(scope.runtime().stageBounds(), platform::kBlack);
  blocker->anchor = platform::kTopLeft;
  blocker->moveTo({0, 0});
  blocker->alpha = kBlockerAlpha;
  scope.onTouch(blocker, [](const TouchEvent&) { return true; });
}

// The timer fires after the delay, when the button may have changed or gone, so the name, effect
// and group are copied into it.
void leaveLater(platform::Scope& scope, const AnimatedButton& button, const std::string& name) {
  const auto effect = platform::sceneEffectNamed(button.sceneChangesWithEffect);
  scope.after(button.delayBeforeChange,
              [&scenes = scope.runtime().scenes, name, effect, group = button.group] {
                scenes.changeScene(name, effect);
                group->remove();
                platform::log("NNN");
              });
}

}  // namespace

// A record that names no sound leaves an empty `Sound`, the case that `playButtonSound` tests for.
AnimatedButton::AnimatedButton(const ButtonParams& params, const platform::Runtime& runtime)
    : Grouped(params.frames, naturalSize(params.frames, runtime)),
      label(params.label),
      font(params.font),
      fontSize(params.fontSize),
      r(params.r),
      g(params.g),
      b(params.b),
      sound(params.sound ? runtime.audio.loadSound(*params.sound) : platform::Sound{}),
      soundOn(params.soundOn),
      shouldResetFrame(params.shouldResetFrame),
      removeListenerOnTouch(params.removeListenerOnTouch),
      customFunction(params.customFunction),
      sceneChangesTo(params.sceneChangesTo),
      sceneChangesWithEffect(params.sceneChangesWithEffect),
      delayBeforeChange(params.delayBeforeChange) {}

Ref<AnimatedButton> Library::newButton(const ButtonParams& params) {
  // The first pair of arguments is for `make`, and the second goes to the constructor.
  auto button = make<AnimatedButton>(params, runtime_, params, runtime_);
  if (params.label) {
    button->text = newText({.text = *params.label,
                            .font = params.font,
                            .size = params.fontSize,
                            .R = params.r,
                            .G = params.g,
                            .B = params.b,
                            .x = button->x,
                            .y = button->y,
                            .group = params.group});
  }

  // The label is an object of its own beside the button, so a button that moves would leave it
  // behind without this step in each frame.
  const auto followLabel = [button] {
    if (button->text) button->text->moveTo(button->position());
  };
  button->tie(scope_.on(runtime_.enterFrame, followLabel));
  // The flag is read at every event, not when the listener is added. Once it is false the event
  // counts as not handled and takes no focus.
  addDelayedListener(button, "touch", [this, button](const TouchEvent& event) {
    return button->isListening_ && onButtonTouch(button, event);
  });
  return button;
}

bool Library::onButtonTouch(const Ref<AnimatedButton>& button, const TouchEvent& event) {
  // With the focus, the button still hears of a finger that slides off it, so a release outside
  // can reset the frame too.
  runtime_.touches.setFocus(button);
  // Measured before the custom function runs, since that may move or remove the button.
  const bool isInside = button->stageBounds().contains(event.position);

  if (event.phase == TouchPhase::began) {
    button->stopAtFrame(kPressedFrame);
    playButtonSound(*button, SoundOn::press);
  } else if (event.phase == TouchPhase::ended) {
    runtime_.touches.releaseFocus();
    // A copy, since the function may replace itself or remove the button.
    if (const Callback customFunction = button->customFunction) customFunction();
    if (button->shouldResetFrame) button->stopAtFrame(kRestFrame);
    if (isInside) onButtonRelease(*button);
  }
  return true;
}

void Library::onButtonRelease(AnimatedButton& button) {
  playButtonSound(button, SoundOn::release);
  if (usesSceneManager && button.removeListenerOnTouch) button.isListening_ = false;
  if (!button.sceneChangesTo) return;

  // The scene manager is called from a timer of the library's own, with touches blocked meanwhile.
  // The scene changer is given the delay instead.
  if (usesSceneManager) {
    blockTouches(scope_, button.group);
    leaveLater(scope_, button, *button.sceneChangesTo);
  } else {
    scene_.changeScene(*button.sceneChangesTo, button.sceneChangesWithEffect,
                       button.delayBeforeChange);
  }
}

// `SoundOn::never` matches neither moment, so it keeps a button silent. A button without a sound
// logs the line at each press and each release inside it, whatever `soundOn` says.
void Library::playButtonSound(const AnimatedButton& button, SoundOn moment) {
  if (!button.sound) {
    platform::log(
        "Error : Either the sound doesn't exist or you have not specified a sound to play on "
        "touch");
  } else if (button.soundOn == moment) {
    // Starts the sound from its beginning again when taps follow each other quickly.
    runtime_.audio.rewind(button.sound);
    runtime_.audio.play(button.sound);
    lastButtonSound_ = button.sound;
  }
}

}  // namespace helper
