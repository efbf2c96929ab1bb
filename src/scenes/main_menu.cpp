/*
 * Shows the title over drifting clouds, with three buttons that each lead to another scene. A
 * listener on every frame moves the clouds and rocks the title.
 */
#include "scenes/main_menu.h"

#include <fmt/core.h>

namespace pelko {

MainMenu::MainMenu(Game& game)
    : MenuScene(game, "scrmenubkg.png"),
      clouds_(view(), runtime().random),
      title_(view()->add<Image>("lgjuego.png", Size{220, 150}, Vec2{240, 80})) {
  addChoice("PlayButton", "btn_play", 90, 240, "loadlevels");
  addChoice("optionsButton", "btn_opc", 50, 100, "loadoptionsInGame");
  addChoice("creditsButton", "btn_creditos", 50, 380, "loadCredits");
  startMenuMusic();
  scope().on(runtime().enterFrame, [this] { animate(); });
}

void MainMenu::addChoice(std::string_view id, std::string_view picture, float size, float x,
                         std::string_view target) {
  // Captures `target` as a view, so callers must pass text that outlives the button, such as a
  // literal. The tap comes after `stopAll`, which would otherwise cut it off.
  const auto choose = [this, target] {
    audio().stopAll();
    playTap();
    changeScene(target);
  };
  addButton(scope(), view(),
            {.id = id,
             .image = fmt::format("{}On.png", picture),
             .overImage = fmt::format("{}Off.png", picture),
             .size = {size, size},
             .at = {x, 200},
             .actsOnce = true,
             .onRelease = choose});
}

void MainMenu::animate() {
  clouds_.drift();
  // The step changes only once a bound is passed, and is kept in between: from just above 3 the
  // title turns back by 0.1 a frame until it is below 0, about a second each way.
  if (title_->rotation < 0) wobbleStep_ = 0.1F;
  if (title_->rotation > 3) wobbleStep_ = -0.1F;
  title_->rotation += wobbleStep_;
}

}  // namespace pelko
