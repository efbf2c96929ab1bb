#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "helperlib/vocabulary.h"
#include "platform/display/clip.h"
#include "platform/display/text.h"

namespace helper {

enum class SoundOn { never, press, release };

struct ButtonParams {
  /// The first is shown at rest and the second from a press on.
  std::vector<std::string> frames;
  std::optional<float> x;
  std::optional<float> y;

  std::optional<std::string> label;
  std::string font{platform::kSystemFontBold};
  float fontSize = 14;
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  /// Without this the button stays on its second frame.
  bool shouldResetFrame = false;
  float alpha = 1;
  bool isVisible = true;

  /// The button answers one release inside it and no more. Only while `usesSceneManager` is set.
  bool removeListenerOnTouch = false;

  std::optional<std::string> sound;
  SoundOn soundOn = SoundOn::never;

  /// Where a release inside the button leads.
  std::optional<std::string> sceneChangesTo;
  std::string sceneChangesWithEffect = "none";
  Duration delayBeforeChange = 100ms;

  /// Runs on every release, inside the button or not.
  Callback customFunction;

  /// A change through the scene manager needs one, and removes it with all that it holds.
  Ref<Group> group;
};

/// Carries the fields of its record. What a touch does follows them as they are at that time.
class AnimatedButton : public Grouped<platform::Clip> {
 public:
  AnimatedButton() = default;
  AnimatedButton(const ButtonParams& params, const platform::Runtime& runtime);

  std::optional<std::string> label;
  std::string font;
  float fontSize = 0;
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  /// Shows the label; empty if there is none.
  Ref<platform::Text> text;

  platform::Sound sound;
  SoundOn soundOn = SoundOn::never;
  bool shouldResetFrame = false;
  bool removeListenerOnTouch = false;
  Callback customFunction;

  std::optional<std::string> sceneChangesTo;
  std::string sceneChangesWithEffect;
  Duration delayBeforeChange{};

 private:
  friend class Library;

  /// A function that captures its own button would otherwise keep it alive for ever.
  void onRemoved() override { customFunction = nullptr; }

  bool isListening_ = true;
};

}  // namespace helper
