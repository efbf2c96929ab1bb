#include "engine/instructions.h"

#include <utility>

#include "app/game_scene.h"
#include "app/stores.h"

namespace pelko {

Instructions::Instructions(Workshop& shop, Callback onClosed)
    : shop_(shop), onClosed_(std::move(onClosed)) {
  const LevelDefinition& level = shop.definition;
  if (level.instructions && shop.game.niveles.flag(instructionsKey(level.number)) == false) {
    showInstructions(*level.instructions);
  }
}

void Instructions::showInstructions(std::string_view picture) {
  shop_.physics.pause();
  const Ref<Group>& group = shop_.layers.instructionsGroup;
  instrucciones_ = addScreenPicture(group, picture);
  cerrarScrBtn_ = shop_.addTapButton(group, {.id = "Cerrar",
                                             .image = "okbtn.png",
                                             .size = {40, 40},
                                             .at = {400, 50},
                                             .onRelease = [this] { closeInstructions(); }});
}

void Instructions::closeInstructions() {
  instrucciones_->remove();
  cerrarScrBtn_->remove();
  // It is saved with the next win: a player who quits before that is shown them again.
  shop_.game.niveles.store(instructionsKey(shop_.definition.number), true);
  shop_.physics.resume();
  onClosed_();
}

}  // namespace pelko
