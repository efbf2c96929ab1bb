/*
 * Builds all drums through one helper, which adds the sound as a behaviour that runs when the
 * level is built.
 */
#include "objects/drum.h"

namespace pelko {
namespace {

constexpr std::string_view kDrumSound = "tambor.wav";

Prop drum(std::string_view picture, Vec2 at, DrumBeat beat) {
  // Copies the beat, because this runs long after drum() has returned.
  const auto sounds = [beat](LevelContext& level, const Placed& placed) {
    Workshop& shop = level.shop;
    shop.audio.load(kDrumSound);
    const auto onDrumCollision = [&shop] { shop.audio.play(kDrumSound); };
    if (beat.isDeferred) {
      level.play.contacts.afterContact(placed.body, beat.drummer, onDrumCollision);
    } else {
      level.play.contacts.onContact(placed.body, beat.drummer, onDrumCollision);
    }
  };
  // Every look has the same name, so a level that ignores "tambor" ignores them all.
  return Prop(picture, {40, 15}, at).named("tambor").with(sounds);
}

}  // namespace

Prop tambor(Vec2 at, DrumBeat beat) {
  return drum("tambor", at, beat);
}

Prop tambor1(Vec2 at) {
  return drum("tambor1", at, {});
}

Prop tamborRedondo(Vec2 at, DrumBeat beat) {
  return drum("tambor_redondo", at, beat);
}

}  // namespace pelko
