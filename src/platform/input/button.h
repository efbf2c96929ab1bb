#pragma once

#include <string>
#include <string_view>

#include "platform/core/signal.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace platform {

class Scope;

struct ButtonOptions {
  std::string_view id;
  std::string_view image;

  /// Shown while the finger holds the button. Left empty, the picture does not change.
  std::string_view overImage;
  Size size;
  Vec2 at;

  /// Clears `isActive` at the first release.
  bool actsOnce = false;

  Callback onPress;

  /// Comes only when the touch that pressed the button ends inside it.
  Callback onRelease;
};

/// A picture that can be pressed. While hidden it receives no touches.
class Button : public Image {
 public:
  using Image::Image;

  std::string id;

  /// While this is clear, the button takes its touches and does nothing with them.
  bool isActive = true;

  /// Shows and activates the button, or hides and deactivates it.
  void setAvailable(bool isAvailable) { isVisible = isActive = isAvailable; }
};

/// Makes a button on top of the group's other nodes. It works for as long as the scope lasts.
Ref<Button> addButton(Scope& scope, const Ref<Group>& group, ButtonOptions options);

}  // namespace platform
