#pragma once

#include "helperlib/vocabulary.h"

namespace helper {

/// `up` and `down` follow the finger. `left` and `right` name the side that the finger came from,
/// as when turning a page: a drag to the left gives `right`.
enum class SwipeEvent { none, left, right, up, down };

/// A display object on which swipes are tracked.
struct SwipeTarget {
  Ref<Node> node;

  /// From the start of a touch until it ends or is cancelled.
  bool isFocus = false;

  /// To be read once the touch is over. It stands until the next one begins.
  SwipeEvent swipeEvent = SwipeEvent::none;
};

}  // namespace helper
