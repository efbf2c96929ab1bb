#include "platform/input/button.h"

#include <utility>

#include "platform/runtime.h"
#include "platform/scope.h"

namespace platform {
namespace {

/// A button is held for exactly as long as it has the touch focus.
struct ButtonListener {
  Touches& touches;
  Ref<Button> button;
  std::string image;
  std::string overImage;
  Callback onPress;
  Callback onRelease;

  bool operator()(const TouchEvent& event) const {
    if (event.phase == TouchPhase::began) touches.setFocus(button);
    // A drag that began elsewhere only passes over the button.
    if (touches.focus() != button) return false;

    const bool isLifted = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
    const bool isOver =
        button->isActive && button->isShown() && button->stageBounds().contains(event.position);
    button->file = isOver && !isLifted ? overImage : image;
    if (isLifted) touches.releaseFocus();

    if (isOver && event.phase == TouchPhase::began && onPress) onPress();
    if (isOver && event.phase == TouchPhase::ended && onRelease) onRelease();
    return true;
  }
};

}  // namespace

Ref<Button> addButton(Scope& scope, const Ref<Group>& group, ButtonOptions options) {
  Ref<Button> button = group->add<Button>(options.image, options.size, options.at);
  button->id = options.id;
  const std::string_view overImage = options.overImage.empty() ? options.image : options.overImage;
  scope.onTouch(button, ButtonListener{scope.runtime().touches, button, std::string(options.image),
                                       std::string(overImage), std::move(options.onPress),
                                       std::move(options.onRelease)});
  return button;
}

}  // namespace platform
