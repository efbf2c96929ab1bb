#pragma once

#include <optional>
#include <string>

#include "helperlib/vocabulary.h"
#include "platform/input/alert.h"
#include "platform/input/text_field.h"

namespace helper {

struct AlertParams {
  std::string title;
  std::string body;

  /// A dialog always has a way out, so it has this button even if the record names none.
  std::string button1 = "OK";
  std::optional<std::string> button2;
  Callback hasButton1Action;
  Callback hasButton2Action;
};

struct TextFieldParams {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  platform::TextField::Listener listener;
  Ref<Group> group;
};

}  // namespace helper
