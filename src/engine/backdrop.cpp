/*
 * Builds a level's scenery from its definition: a random sky, clouds and trees, the solid ground,
 * and the arrow, which keeps itself bobbing. The sky and the ground are each two stage-wide halves
 * side by side.
 */
#include "engine/backdrop.h"

#include <utility>

namespace pelko {

Clouds buildBackground(Workshop& shop) {
  const BackdropDefinition& backdrop = shop.definition.backdrop;
  const Ref<Group>& group = shop.layers.backdropGroup;
  platform::Random& random = shop.random;

  // With three skies, a draw from 1 to 3 becomes an index from 0 to 2. The list must not be empty.
  const Sky& sky = backdrop.skies[random.between(1, static_cast<int>(backdrop.skies.size())) - 1];
  group->add<Image>(sky.left, kStageSize, kStageCentre);
  group->add<Image>(sky.right, kStageSize, kStageCentre + Vec2{kStageSize.width, 0});
  // Added between sky and trees, so that the clouds pass in front of the one and behind the other.
  Clouds clouds(group, random, backdrop.clouds);
  for (const auto& [image, x] : backdrop.trees) {
    group->add<Image>(image, kStageSize, Vec2{x, kStageCentre.y});
  }
  return clouds;
}

void buildGround(Workshop& shop) {
  if (!shop.definition.hasGround) return;

  // The picture is taller than the body, to leave room for the grass.
  constexpr Size kHalfSize = {kStageSize.width, 65};
  // Measured from the picture's centre at 287.5, the soil's top lies at 269.5, while the picture
  // starts at 255.
  const platform::Fixture soil = {.shape = {{-240, -18}, {240, -18}, {240, 18}, {-240, 18}}};
  Vec2 centre = {kStageCentre.x, kStageSize.height - kHalfSize.height / 2};
  for (const char* image : {"ground1.png", "ground2.png"}) {
    const Ref<Image> half = shop.layers.groundGroup->add<Image>(image, kHalfSize, centre);
    half->myName = kGroundName;
    shop.physics.addBody(half, BodyType::fixed, {soil});
    centre.x += kHalfSize.width;
  }
}

// The definition is kept by reference and must outlive the arrow. It has to be initialised before
// the image, which reads its depth and place.
GoalArrow::GoalArrow(Workshop& shop)
    : scope_(shop.scope),
      definition_(shop.definition.arrow),
      goalArrow_(shop.layers.groupAt(definition_.depth, shop.layers.objectsGroup)
                     ->add<Image>("flecha2.png", Size{35, 40}, definition_.at)) {
  goalArrow_->rotation = definition_.rotation;
  bobArrow(definition_.legs);
}

// Each leg, when complete, calls this again with the two swapped, so they alternate until stop
// cancels the tween. The callback holds this object's address, so the arrow must stay in place
// while it bobs.
void GoalArrow::bobArrow(BobLegs legs) {
  // Without this, a resume during a bob would leave two tweens moving the arrow.
  stop();
  platform::Tween leg = {.time = 400ms, .onComplete = [=, this] { bobArrow({legs[1], legs[0]}); }};
  (definition_.bobAxis == Axis::x ? leg.x : leg.y) = legs[0];
  flechaTween_ = scope_.tween(goalArrow_, std::move(leg));
}

}  // namespace pelko
