#pragma once

#include <string>
#include <vector>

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

/// What every component of a level builds with. It holds no state of play.
struct Workshop {
  Workshop(Game& owner, Scope& sceneScope, const Ref<Group>& view, const LevelDefinition& level);

  Game& game;
  Scope& scope;
  const LevelDefinition& definition;
  const std::string textFont;

  Layers layers;
  platform::PhysicsWorld physics;
  LevelAudio audio;
  Mover mover;

  /// Both act whenever a body of that name comes to touch this one: at once, or just before the
  /// next step.
  void onTouch(const Body& body, std::string_view name, Callback action);
  void afterTouch(const Body& body, std::string_view name, Callback action);

  /// Does now what `afterTouch` has left waiting. A frame delivers input before its timers, so
  /// whoever answers the player calls this first, or a tap would not see a piece just reached.
  void settleContacts();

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
  std::vector<Callback> waitingActions_;
};

/// What a contact sets off waits this long, which is until just before the next physics step.
inline constexpr Duration kAfterContact = 1ms;

/// The body of everything that is collected by passing through it.
inline const platform::Fixture kSensor = {.density = 0, .friction = 0, .isSensor = true};

}  // namespace pelko
