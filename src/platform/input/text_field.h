#pragma once

#include <functional>
#include <string>

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/input/keyboard.h"
#include "platform/time/clock.h"

namespace platform {

class Runtime;
class Scope;

struct TextFieldEvent {
  /// `submitted` comes in place of `ended` when the user presses Enter.
  enum class Phase { began, editing, submitted, ended };

  Phase phase;
  std::string text;

  friend bool operator==(const TextFieldEvent&, const TextFieldEvent&) = default;
};

/// A box for typing one line. Its position is its top left corner. A touch on it begins the
/// editing. Enter, Escape and a touch that nothing handles end it, and so does losing the keys.
class TextField : public Group {
 public:
  using Listener = std::function<void(const TextFieldEvent&)>;

  TextField() = default;

  /// It works for as long as the scope lasts.
  TextField(Scope& scope, const Rect& area, Listener listener);

  /// UTF-8. When it is too long for the box, its end is shown.
  const std::string& text() const { return text_; }
  void setText(std::string text);

 private:
  void beginEditing(Runtime& runtime);
  void endEditing(Runtime& runtime, TextFieldEvent::Phase phase);
  void onKey(Runtime& runtime, const KeyEvent& event);
  void onFrame(Runtime& runtime);

  /// The listener may remove the field, so nothing may follow a call of this.
  void report(TextFieldEvent::Phase phase) const;

  Listener listener_;
  Ref<Rectangle> box_;
  Ref<Text> line_;
  Ref<Rectangle> caret_;
  std::string text_;
  bool isEditing_ = false;
  Duration lastInput_{};
};

}  // namespace platform
