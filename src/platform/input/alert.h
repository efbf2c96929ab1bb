#pragma once

#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/display/node.h"

namespace platform {

class Scope;

struct Alert {
  struct Choice {
    std::string label;

    /// Runs once the dialog has closed.
    Callback action;
  };

  std::string title;
  std::string message;

  /// A row of buttons, from left to right.
  std::vector<Choice> choices;
};

/// Shows a dialog above the whole stage, which takes all touches and keys until a button closes it.
/// Escape, removing the node and the end of the scope close it with no action.
Ref<Node> showAlert(Scope& scope, const Alert& alert);

}  // namespace platform
