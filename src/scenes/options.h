#pragma once

#include "scenes/menu_scene.h"

namespace pelko {

/// The switches for music and effects, and the reset. Only the menu button saves what was switched.
class Options : public MenuScene {
 public:
  explicit Options(Game& game);

 private:
  void leaveForReset();
  void leaveForMenu();
};

/// Resets the progress and goes straight back to the options. Music that is playing goes on.
class ProgressReset : public GameScene {
 public:
  explicit ProgressReset(Game& game);
};

}  // namespace pelko
