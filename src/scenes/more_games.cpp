/*
 * Shows a picture with one button that opens the store link without leaving the scene, and a back
 * button to the main menu.
 */
#include "scenes/more_games.h"

#include <string>

#include "app/build_settings.h"

namespace pelko {

MoreGames::MoreGames(Game& game) : MenuScene(game, "moreGames.png") {
  const auto openStore = [this] { runtime().device.openUrl(std::string(settings::kStoreLink)); };
  // The anchor set below makes `at` the middle of the picture's lower edge.
  addButton(scope(), view(),
            {.id = "fbButton",
             .image = "bumblebtn.png",
             .size = {150, 150},
             .at = {250, 250},
             .actsOnce = true,
             .onRelease = openStore})
      ->anchor = platform::kBottomCentre;
  addBackButton({20, 20}, [this] { changeScene("loadmainmenu"); });
}

}  // namespace pelko
