#pragma once

#include <optional>

#include "platform/input/touches.h"

namespace platform {

/// What a touch that began on a node is doing. It is `away` while the finger is off the node, and
/// when it ends there or is cancelled.
enum class Press { held, released, away };

/// For a node that works like a button: it has the touch focus for exactly as long as it is
/// pressed. Absent for a drag that began elsewhere and only passes over it.
inline std::optional<Press> followPress(Touches& touches, const Ref<Node>& node,
                                        const TouchEvent& event) {
  if (event.phase == TouchPhase::began) touches.setFocus(node);
  if (touches.focus() != node) return std::nullopt;

  if (event.isLifted()) touches.releaseFocus();
  if (event.phase == TouchPhase::cancelled || !node->isShown() ||
      !node->stageBounds().contains(event.position)) {
    return Press::away;
  }
  return event.isLifted() ? Press::released : Press::held;
}

}  // namespace platform
