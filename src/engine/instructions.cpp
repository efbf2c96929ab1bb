/*
 * Covers the stage with a level's picture, if it has one that is still unread, and holds the
 * physics until the button closes it. Without such a picture nothing is paused and onClosed_ is
 * never called.
 */
#include "engine/instructions.h"

#include <utility>

#include "app/game_scene.h"

namespace pelko {

Instructions::Instructions(Workshop& shop, bool areRead, Callback onClosed)
    : shop_(shop), onClosed_(std::move(onClosed)) {
  if (shop.definition.instructions && !areRead) showInstructions(*shop.definition.instructions);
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
  shop_.physics.resume();
  // The callback comes last, when the picture is gone and the physics runs again.
  onClosed_();
}

}  // namespace pelko
