#pragma once

#include "app/config.h"
#include "app/vocabulary.h"
#include "engine/level_definition.h"

namespace pelko {

/// The world is two stages wide: the catapult's half and the goal's.
inline constexpr Size kWorldSize = {2 * kStageSize.width, kStageSize.height};

/// A level's display groups, from back to front. Being made in this order settles what is drawn
/// over what, whichever is filled first.
struct Layers {
  Layers(Scope& scope, const Ref<Group>& view)
      : worldGroup(view),
        hudGroup(scope.addStageGroup()),
        instructionsGroup(scope.addStageGroup()),
        popUpGroup(scope.addStageGroup()) {}

  /// All that scrolls.
  Ref<Group> worldGroup;

  Ref<Group> backdropGroup = worldGroup->add<Group>();
  Ref<Group> orbGroup = worldGroup->add<Group>();
  Ref<Group> trailGroup = worldGroup->add<Group>();

  /// The coins, as a rule the piece, and objects that pass behind the ground.
  Ref<Group> looseGroup = worldGroup->add<Group>();
  Ref<Group> groundGroup = worldGroup->add<Group>();
  Ref<Group> objectsGroup = worldGroup->add<Group>();
  Ref<Group> overObjectsGroup = worldGroup->add<Group>();
  Ref<Group> poofGroup = worldGroup->add<Group>();
  Ref<Group> catapultGroup = worldGroup->add<Group>();
  Ref<Group> frontGroup = worldGroup->add<Group>();

  // These lie on the stage, out of the camera's reach.
  Ref<Group> hudGroup;
  Ref<Group> instructionsGroup;
  Ref<Group> popUpGroup;

  /// The group for something drawn at that depth; under the objects, that is its `usual` one.
  const Ref<Group>& groupAt(Depth depth, const Ref<Group>& usual) const {
    if (depth == Depth::underObjects) return usual;
    return depth == Depth::front ? frontGroup : overObjectsGroup;
  }
};

}  // namespace pelko
