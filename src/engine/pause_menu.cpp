/*
 * Builds the pause menu as one group over the HUD, with a shade, a board, three buttons and the
 * sound toggles. Resuming removes that group and hands control back through `onResume`; the other
 * two buttons change the scene instead.
 */
#include "engine/pause_menu.h"

#include <utility>

#include "app/scene_names.h"
#include "app/sound_switches.h"

namespace pelko {
namespace {

constexpr SoundToggleLayout kToggles = {
    .musicOn = {"SoundsButton", "soundbtb_on.png"},
    .musicOff = {"NoSoundsButton", "soundbtb_off.png"},
    .effectsOn = {"EfectoButton", "effectsbtn.png"},
    .effectsOff = {"NoEfectoButton", "effectsbtn_off.png"},
    .size = {30, 30},
    .musicAt = {140, 245},
    .effectsAt = {185, 245},
};

}  // namespace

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
  // The callback holds the menu's own handle, so that it can remove the whole group at once, and a
  // reference to the shop, which must outlive the menu. The settings are saved before play goes
  // on.
  addRow("ResumeButton", "resumebtn.png", 75, [&shop, menu, onResume] {
    menu->remove();
    shop.audio.switches().saveSwitched();
    onResume();
  });
  addRow("ReplayButton", "replaybtn.png", 130,
         shop.leaveFor(levelIntroName(shop.definition.number)));

  addSoundToggles(shop.scope, menu, kToggles, shop.audio.switches());
}

}  // namespace pelko
