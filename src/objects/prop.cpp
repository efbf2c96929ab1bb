/*
 * Describes level objects by value and builds them on demand. The modifiers only change a copy;
 * nothing exists in the level until operator() makes the node, then the body, then files the label
 * and runs the behaviours. The functions at the end are ready-made behaviours and tests for losing
 * a level.
 */
#include "objects/prop.h"

#include <utility>

namespace pelko {

// "caja2" gives the file "caja2.png" and the outline "caja2". The look owns its file name, but the
// outline is only a view, as are names and labels, so their text must outlive the prop; string
// literals do.
Prop::Prop(std::string_view picture, Size size, Vec2 at)
    : look_([file = std::string(picture) + ".png", size](const Ref<Group>& group) {
        return group->add<Image>(file, size);
      }),
      at_(at),
      outline_(picture) {}

Prop Prop::at(Vec2 centre) const {
  return changed([&](Prop& prop) { prop.at_ = centre; });
}

Prop Prop::named(std::string_view myName) const {
  return changed([&](Prop& prop) { prop.myName_ = myName; });
}

Prop Prop::rotated(float degrees) const {
  return changed([&](Prop& prop) { prop.rotation_ = degrees; });
}

Prop Prop::behindGround() const {
  return changed([](Prop& prop) { prop.isBehindGround_ = true; });
}

// Clears any fixture first, which keeps at most one of outline and fixture set. The last of
// withOutline(), withBody() and withoutBody() wins.
Prop Prop::withOutline(std::string_view name) const {
  return withoutBody().changed([&](Prop& prop) { prop.outline_ = name; });
}

Prop Prop::withBody(const platform::Fixture& fixture) const {
  return withoutBody().changed([&](Prop& prop) { prop.fixture_ = fixture; });
}

Prop Prop::withoutBody() const {
  return changed([](Prop& prop) {
    prop.outline_.reset();
    prop.fixture_.reset();
  });
}

Prop Prop::loose() const {
  return changed([](Prop& prop) { prop.bodyType_ = BodyType::dynamic; });
}

// Adds a behaviour instead of setting a value, so calling it twice registers two turns.
Prop Prop::turning(float degreesPerFrame) const {
  return with([=](LevelContext& level, const Placed& prop) {
    level.shop.mover.turn(prop.node, degreesPerFrame);
  });
}

Prop Prop::moving(const Shuttle& motion) const {
  return with([=](LevelContext& level, const Placed& prop) {
    level.shop.mover.shuttle(prop.node, motion);
  });
}

// Behaviours pile up and run in the order in which they were added.
Prop Prop::with(Behaviour behaviour) const {
  return changed([&](Prop& prop) { prop.behaviours_.push_back(std::move(behaviour)); });
}

Prop Prop::labelled(std::string_view label) const {
  return changed([&](Prop& prop) { prop.label_ = label; });
}

// Can be called more than once, and each call builds another object, as the links of a rope do.
// With a label, a second call would add that label again.
Placed Prop::operator()(LevelContext& level) const {
  const Layers& layers = level.shop.layers;
  Placed placed = {look_(isBehindGround_ ? layers.looseGroup : layers.objectsGroup)};
  placed.node->moveTo(at_);
  placed.node->rotation = rotation_;
  placed.node->myName = myName_;

  // With neither outline nor fixture the prop is only a picture, and its body stays as Placed
  // makes it. An outline missing from the level's shapes falls back on the picture's bounds.
  if (outline_) {
    placed.body = level.shop.physics.addBody(
        placed.node, bodyType_, level.shapes.getOrBox(*outline_, placed.node->localBounds()));
  } else if (fixture_) {
    placed.body = level.shop.physics.addBody(placed.node, bodyType_, {*fixture_});
  }
  // Comes before the behaviours, so that they can already look the prop up by its label.
  if (!label_.empty()) level.props.add(label_, placed);
  for (const Behaviour& behaviour : behaviours_) behaviour(level, placed);
  return placed;
}

void losesOnGround(LevelContext& level, const Placed& prop) {
  level.play.contacts.onContact(prop.body, kGroundName,
                                [&level] { level.showResults(Outcome::lost); });
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
Behaviour losesWhen(bool (*isLost)(Vec2 position)) {
  return [isLost](LevelContext& level, const Placed& prop) {
    level.shop.scope.on(level.play.endTests, [&level, isLost, node = prop.node] {
      // Once the piece is taken, leaving the world no longer loses the level.
      if (!level.collectibles.isPieceTaken() && isLost(node->position())) {
        level.showResults(Outcome::lost);
      }
    });
  };
}

// Tests the centre, so half of the prop may already be outside; a centre exactly on the edge
// counts.
bool hasReachedWorldsEnd(Vec2 position) {
  return position.x >= kWorldSize.width;
}

}  // namespace pelko
