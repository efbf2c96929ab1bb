#pragma once

#include "scenes/menu_scene.h"

namespace pelko {

/// The grid of levels with their stars and locks, and the sum of the stars.
class LevelSelect : public MenuScene {
 public:
  explicit LevelSelect(Game& game);

  void clean() override { audio().stopAll(); }

 private:
  void addLevel(int level);
  void addStarTotal();
  void leaveFor(std::string_view scene);

  Ref<Group> levelMarksGroup_;
};

}  // namespace pelko
