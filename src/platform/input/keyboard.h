#pragma once

#include <string>

namespace platform {

/// Typed text, or one of the keys that edit it.
struct KeyEvent {
  enum class Key { text, backspace, enter, escape };

  Key key = Key::text;

  /// UTF-8; empty for the editing keys.
  std::string text;
};

}  // namespace platform
