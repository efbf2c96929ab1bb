/*
 * Puts an on face and an off face in one group; releasing the shown one swaps the two and then
 * reports the new state.
 */
#include "app/toggle.h"

namespace pelko {

void addToggle(Scope& scope, const Ref<Group>& parent, const ToggleOptions& options) {
  const Ref<Group> pair = parent->add<Group>();
  for (const bool meansOn : {true, false}) {
    // The face shows the present state, so releasing the on face reports false.
    const auto flip = [pair, meansOn, onSwitch = options.onSwitch] {
      for (const Ref<Node>& face : pair->children())
        face.as<Button>()->setAvailable(!face->isVisible);
      onSwitch(!meansOn);
    };
    const auto& [id, image] = meansOn ? options.on : options.off;
    addButton(scope, pair,
              {.id = id, .image = image, .size = options.size, .at = options.at, .onRelease = flip})
        ->setAvailable(meansOn == options.isOn);
  }
}

}  // namespace pelko
