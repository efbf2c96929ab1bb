/*
 * Feeds SDL events to the runtime. `handle` sorts them by type and turns mouse and finger
 * positions into shares of the window, so that `touch` can treat both alike and scale them to the
 * stage. The pointer held in `touching_` ties touches to window changes, since a suspension
 * cancels it.
 */
#include "platform/backend/window/window_events.h"

#include <algorithm>

#include <SDL.h>

namespace platform {

void WindowEvents::handle(const SDL_Event& event, Size windowSize) {
  const auto mouse = [&](TouchPhase phase, const auto& details) {
    // The mouse events that are made up for a finger would report it twice.
    if (details.which == SDL_TOUCH_MOUSEID) return;
    // SDL keeps this touch id for the mouse, so the pair can sit in `touching_` without being
    // taken for a finger.
    touch({SDL_MOUSE_TOUCHID, 0}, phase,
          {details.x / windowSize.width, details.y / windowSize.height});
  };
  const auto finger = [&](TouchPhase phase) {
    const SDL_TouchFingerEvent& details = event.tfinger;
    touch({details.touchId, details.fingerId}, phase, {details.x, details.y});
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) mouse(TouchPhase::began, event.button);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) mouse(TouchPhase::ended, event.button);
      break;
    case SDL_MOUSEMOTION:
      // Motion with no button held comes here too; `touch` drops it because nothing is touching.
      return mouse(TouchPhase::moved, event.motion);
    case SDL_FINGERDOWN:
      return finger(TouchPhase::began);
    case SDL_FINGERMOTION:
      return finger(TouchPhase::moved);
    case SDL_FINGERUP:
      return finger(TouchPhase::ended);
    case SDL_TEXTINPUT:
      return runtime_.post(KeyEvent{KeyEvent::Key::text, event.text.text});
    case SDL_KEYDOWN:
      return pressKey(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return changeWindow(event.window.event);
    case SDL_QUIT:
      // The exchange lets a repeated quit post the exit only once.
      if (!std::exchange(isClosed_, true)) runtime_.post(SystemEvent::applicationExit);
      break;
    default:
      break;
  }
}

void WindowEvents::touch(Pointer pointer, TouchPhase phase, Vec2 position) {
  // A new touch needs `touching_` to be empty, while a move or an end must come from the pointer
  // held there. A second finger is thus ignored from its press to its lift, even if the first has
  // gone by then.
  if (phase == TouchPhase::began ? touching_.has_value() : touching_ != pointer) return;
  touching_ = phase == TouchPhase::ended ? std::nullopt : std::optional(pointer);
  // Shares outside the window are held to its edge: on a stage 800 wide, 0.25 gives 200 and 1.2
  // gives 800.
  touchPosition_ = {std::clamp(position.x, 0.0F, 1.0F) * runtime_.stageSize.width,
                    std::clamp(position.y, 0.0F, 1.0F) * runtime_.stageSize.height};
  runtime_.post(phase, touchPosition_);
}

void WindowEvents::pressKey(std::int32_t key) {
  using enum KeyEvent::Key;
  if (key == SDLK_BACKSPACE) runtime_.post(KeyEvent{backspace});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) runtime_.post(KeyEvent{enter});
  if (key == SDLK_ESCAPE) runtime_.post(KeyEvent{escape});
}

void WindowEvents::changeWindow(int change) {
  const bool wasSuspended = isSuspended();
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      isMinimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      isMinimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      hasFocus_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      hasFocus_ = false;
      break;
    default:
      break;
  }
  // Being minimised and losing focus can overlap, so only a change of the combined state counts.
  // Focus lost and then minimised posts one suspend, and the resume waits until both are undone.
  if (isSuspended() == wasSuspended) return;
  // A window event has no position, so the cancellation uses the last one. With `touching_`
  // emptied, the later release of that pointer is ignored.
  if (isSuspended() && std::exchange(touching_, std::nullopt)) {
    runtime_.post(TouchPhase::cancelled, touchPosition_);
  }
  runtime_.post(isSuspended() ? SystemEvent::applicationSuspend : SystemEvent::applicationResume);
}

}  // namespace platform
