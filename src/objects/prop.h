#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/level_context.h"

namespace pelko {

/// What a prop does beyond standing there. It is called once, when the prop has been built.
using Behaviour = std::function<void(LevelContext&, const Placed&)>;

/// The description of one thing in a level. Each modifier returns a changed copy, so that a level
/// can say `tambor({800, 230}).rotated(-60)`. A prop is a `LevelObject` as it stands.
class Prop {
 public:
  using Look = std::function<Ref<Node>(const Ref<Group>&)>;

  /// Shows `<picture>.png`, with a static body from the outline of the same name.
  Prop(std::string_view picture, Size size, Vec2 at);

  /// Shows whatever `look` makes, and has no body until it is given one.
  Prop(Look look, Vec2 at) : look_(std::move(look)), at_(at) {}

  Prop at(Vec2 centre) const;
  Prop named(std::string_view myName) const;
  Prop rotated(float degrees) const;

  /// Draws it under the ground and under the other objects.
  Prop behindGround() const;

  Prop withOutline(std::string_view name) const;
  Prop withBody(const platform::Fixture& fixture) const;
  Prop withoutBody() const;

  /// Lets it fall and be pushed about.
  Prop loose() const;

  /// Both move it a step every frame, whatever stands in its way.
  Prop turning(float degreesPerFrame) const;
  Prop moving(const Shuttle& motion) const;

  Prop with(Behaviour behaviour) const;

  /// Lets a device of the same level find it by this label, which no other object may carry.
  Prop labelled(std::string_view label) const;

  Placed operator()(LevelContext& level) const;

 private:
  template <typename Change>
  Prop changed(Change change) const {
    Prop copy = *this;
    change(copy);
    return copy;
  }

  Look look_;
  Vec2 at_;
  float rotation_ = 0;
  std::string_view myName_;
  std::string_view label_;
  bool isBehindGround_ = false;
  BodyType bodyType_ = BodyType::fixed;

  // At most one of these is set.
  std::optional<std::string_view> outline_;
  std::optional<platform::Fixture> fixture_;

  std::vector<Behaviour> behaviours_;
};

/// A body that is simply its picture's rectangle.
inline const platform::Fixture kPlainBox = {.density = 1, .friction = 0.5, .bounce = 0};

/// Loses the level as soon as the prop touches the ground.
void losesOnGround(LevelContext& level, const Placed& prop);

/// Loses the level when the prop is found in such a place while the piece is still to be had.
Behaviour losesWhen(bool (*isLost)(Vec2 position));

bool hasReachedWorldsEnd(Vec2 position);

}  // namespace pelko
