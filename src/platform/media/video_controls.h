#pragma once

#include <functional>

#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/input/press.h"
#include "platform/scope.h"

namespace platform {

class VideoPlayer;

/// A bar along the foot of the stage: play or pause, a slider to seek with, the time, and "Done".
/// It fades while the film plays untouched, and a touch on the screen brings it back.
class VideoControls {
 public:
  VideoControls(Runtime& runtime, VideoPlayer& player, const Ref<Node>& screen);

 private:
  void addPlayButton();
  void addSlider(float right);
  void addDoneButton(float right);

  /// Makes an unseen area of the bar that follows a touch from its beginning to its end.
  void onDrag(float left, float right, std::function<void(const TouchEvent&, Press)> listener);

  void wake();
  void update();

  Scope scope_;
  VideoPlayer& player_;
  Ref<Group> bar_;
  Ref<Group> playIcon_;
  Ref<Group> pauseIcon_;
  Ref<Line> track_;
  Ref<Line> played_;
  Ref<Circle> knob_;
  Ref<Text> clock_;
  Duration lastWoken_{};
  bool playsAfterSeek_ = false;
};

}  // namespace platform
