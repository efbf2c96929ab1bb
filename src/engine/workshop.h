#pragma once

#include <string>

#include "app/game.h"
#include "engine/layers.h"
#include "engine/level_audio.h"
#include "engine/level_definition.h"
#include "engine/mover.h"
#include "platform/physics/world.h"

namespace pelko {

/// Something in the world, with its body if it has one.
struct Placed {
  Ref<Node> node;
  Body body;

  /// Takes it out of sight and out of play.
  void switchOff() const {
    node->alpha = 0;
    body.setActive(false);
  }
};

/// What every component of a level builds with: the level's definition, its groups, its world and
/// its sounds. What they share in play is in `Play`, and the stores stay with the scene.
struct Workshop {
  Workshop(Game& game, Scope& sceneScope, const Ref<Group>& view, const LevelDefinition& level);

  Scope& scope;
  const LevelDefinition& definition;
  const platform::Fonts& fonts;
  const std::string textFont;

  /// For looks alone, never for play.
  platform::Random& random;

  Layers layers;
  platform::PhysicsWorld physics;
  LevelAudio audio;
  Mover mover;

  /// Adds a text in the level's font.
  Ref<Text> addText(const Ref<Group>& group, std::string_view text, float size, Color color,
                    Vec2 position, Vec2 anchor = platform::kCentre) const;

  /// Adds a button that plays the tap sound before it acts.
  Ref<Button> addTapButton(const Ref<Group>& group, platform::ButtonOptions options);

  /// Adds a black sheet over the whole stage.
  static Ref<Node> addShade(const Ref<Group>& group, float alpha);

  /// The action of a button that leaves the level.
  Callback leaveFor(std::string scene) const;

 private:
  platform::SceneManager& scenes_;
};

/// The body of everything that is collected by passing through it.
inline const platform::Fixture kSensor = {.density = 0, .friction = 0, .isSensor = true};

}  // namespace pelko
