#pragma once

#include "engine/workshop.h"

namespace pelko {

/// A level's first-time instructions, which cover the stage and hold the physics until closed.
class Instructions {
 public:
  /// Shows them if the level has any and the player has not read them yet.
  Instructions(Workshop& shop, bool areRead, Callback onClosed);

  bool areOpen() const { return static_cast<bool>(instrucciones_); }

 private:
  void showInstructions(std::string_view picture);
  void closeInstructions();

  Workshop& shop_;
  Callback onClosed_;
  Ref<Image> instrucciones_;
  Ref<Button> cerrarScrBtn_;
};

}  // namespace pelko
