#pragma once

#include <functional>
#include <string_view>

#include "app/vocabulary.h"

namespace pelko {

struct ToggleOptions {
  struct Face {
    std::string_view id;
    std::string_view image;
  };

  Face on;
  Face off;
  Size size;
  Vec2 at;
  bool isOn = true;
  std::function<void(bool isOn)> onSwitch;
};

/// Adds a switch: two buttons in one place, of which the one that tells the present state is shown.
void addToggle(Scope& scope, const Ref<Group>& parent, const ToggleOptions& options);

}  // namespace pelko
