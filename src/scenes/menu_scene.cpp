/*
 * Gives the button scenes their background, tap sound, sound switches and late-appearing buttons.
 */
#include "scenes/menu_scene.h"

#include <utility>

#include "app/music.h"
#include "app/stores.h"

namespace pelko {

// The callback reads `tapSound_` through `this` when it is called, so it needs the scene alive.
MenuScene::MenuScene(Game& game, std::string_view background)
    : GameScene(game),
      tapSound_(audio().loadSound(kTapSound)),
      sound(audio(), game.opciones, kMenuTune, [this] { audio().play(tapSound_); }) {
  addScreenPicture(view(), background);
}

void MenuScene::startMenuMusic() const {
  if (sound.musicSetting()) startMusic(audio(), kMenuTune, kFullVolume, 1);
}

void MenuScene::addBackButton(Size size, Callback onRelease) {
  showAfter(201ms, addButton(scope(), view(),
                             {.id = "CloseButton",
                              .image = "backBtn.png",
                              .overImage = "backBtn-over.png",
                              .size = size,
                              .at = {20, 300},
                              .onRelease = std::move(onRelease)}));
}

// The callback keeps its own copy of the Ref, because the caller's may be a local that is gone
// when the delay ends, as in `LevelSelect::addLevel`.
void MenuScene::showAfter(Duration delay, const Ref<Button>& button) {
  button->isVisible = false;
  scope().after(delay, [button] { button->isVisible = true; });
}

}  // namespace pelko
