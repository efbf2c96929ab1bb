#pragma once

#include "app/clouds.h"
#include "scenes/menu_scene.h"

namespace pelko {

class MainMenu : public MenuScene {
 public:
  explicit MainMenu(Game& game);

  void clean() override { audio().stopAll(); }

 private:
  void addChoice(std::string_view id, std::string_view picture, float size, float x,
                 std::string_view target);
  void animate();

  Clouds clouds_;
  Ref<Image> title_;

  /// Degrees a frame. The title's first swing is quicker than the rest.
  float wobbleStep_ = 0.2F;
};

}  // namespace pelko
