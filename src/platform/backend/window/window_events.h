#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/runtime.h"

union SDL_Event;

namespace platform {

/// Turns what happens to the window into the runtime's touches, keys and application events.
///
/// The left mouse button or the first finger is the touch. The application is suspended for as long
/// as the window is minimised or out of focus, and that cancels the touch.
class WindowEvents {
 public:
  explicit WindowEvents(Runtime& runtime) : runtime_(runtime) {}

  /// The size is in the units of the mouse's position.
  void handle(const SDL_Event& event, Size windowSize);

  bool isMinimised() const { return isMinimised_; }
  bool isClosed() const { return isClosed_; }

 private:
  /// A touch screen and a finger on it.
  using Pointer = std::pair<std::int64_t, std::int64_t>;

  /// The position is a share of the window's width and height.
  void touch(Pointer pointer, TouchPhase phase, Vec2 position);
  void pressKey(std::int32_t key);
  void changeWindow(int change);
  bool isSuspended() const { return isMinimised_ || !hasFocus_; }

  Runtime& runtime_;
  std::optional<Pointer> touching_;
  Vec2 touchPosition_;
  bool isMinimised_ = false;
  bool hasFocus_ = true;
  bool isClosed_ = false;
};

}  // namespace platform
