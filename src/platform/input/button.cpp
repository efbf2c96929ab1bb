/*
 * Joins a button picture to a touch listener that swaps its image and runs its callbacks. The
 * listener acts on what followPress makes of each event, and the scope it is registered with
 * bounds its life.
 */
#include "platform/input/button.h"

#include <utility>

#include "platform/input/press.h"
#include "platform/runtime.h"
#include "platform/scope.h"

namespace platform {
namespace {

struct ButtonListener {
  Touches& touches;
  Ref<Button> button;
  // Owned copies, because the options hold only views and the listener outlives the call.
  std::string image;
  std::string overImage;
  bool actsOnce;
  Callback onPress;
  Callback onRelease;

  bool operator()(const TouchEvent& event) const {
    auto press = followPress(touches, button, event);
    if (!press) return false;
    // An inactive button is treated as if the finger were elsewhere: it shows its plain image,
    // runs no callback and still consumes the event.
    if (!button->isActive) press = Press::away;

    button->file = press == Press::held ? overImage : image;
    // Held can be reported for later phases too, so the phase test limits onPress to the start of
    // a touch.
    if (press == Press::held && event.phase == TouchPhase::began && onPress) onPress();
    // Cleared before onRelease runs, so that callback may set it again.
    if (press == Press::released && actsOnce) button->isActive = false;
    if (press == Press::released && onRelease) onRelease();
    return true;
  }
};

}  // namespace

Ref<Button> addButton(Scope& scope, const Ref<Group>& group, ButtonOptions options) {
  Ref<Button> button = group->add<Button>(options.image, options.size, options.at);
  button->id = options.id;
  const std::string_view overImage = options.overImage.empty() ? options.image : options.overImage;
  scope.onTouch(button, ButtonListener{scope.runtime().touches, button, std::string(options.image),
                                       std::string(overImage), options.actsOnce,
                                       std::move(options.onPress), std::move(options.onRelease)});
  return button;
}

}  // namespace platform
