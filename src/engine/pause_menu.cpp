#include "engine/pause_menu.h"

#include <utility>

#include "app/scene_names.h"
#include "app/toggle.h"

namespace pelko {

void showPauseMenu(Workshop& shop, const Callback& onResume) {
  const Ref<Group> menu = shop.layers.hudGroup->add<Group>();
  Workshop::addShade(menu, 0.5F);
  menu->add<Image>("pause_back.png", Size{300, 250}, kStageCentre);

  const auto addRow = [&](std::string_view id, std::string_view image, float y, Callback action) {
    shop.addTapButton(menu, {.id = id,
                             .image = image,
                             .size = {200, 45},
                             .at = {kStageCentre.x, y},
                             .onRelease = std::move(action)});
  };
  addRow("LevelSelectButton", "levelselbtn.png", 185, shop.leaveFor("loadlevels"));
  addRow("ResumeButton", "resumebtn.png", 75, [&shop, menu, onResume] {
    menu->remove();
    shop.audio.saveSwitchedSettings();
    onResume();
  });
  addRow("ReplayButton", "replaybtn.png", 130,
         shop.leaveFor(levelIntroName(shop.definition.number)));

  addToggle(shop.scope, menu,
            {.on = {"SoundsButton", "soundbtb_on.png"},
             .off = {"NoSoundsButton", "soundbtb_off.png"},
             .size = {30, 30},
             .at = {140, 245},
             .isOn = shop.audio.musicSetting(),
             .onSwitch = [&shop](bool isOn) { shop.audio.switchMusic(isOn); }});
  addToggle(shop.scope, menu,
            {.on = {"EfectoButton", "effectsbtn.png"},
             .off = {"NoEfectoButton", "effectsbtn_off.png"},
             .size = {30, 30},
             .at = {185, 245},
             .isOn = shop.audio.effectsSetting(),
             .onSwitch = [&shop](bool isOn) { shop.audio.switchEffects(isOn); }});
}

}  // namespace pelko
