#pragma once

#include <memory>

#include "levels/presets.h"
#include "objects/prop.h"
#include "support/game_test.h"

namespace support {

/// A level of the test's own making, so that no test of the engine depends on a real outline. It is
/// an empty meadow, with coins and piece out of every shot's way.
class LevelTest : public GameTest {
 protected:
  /// A pull that lands on the ground near x 450, and one that flies out on the right.
  static constexpr pelko::Vec2 kShortPull = {60, 230};
  static constexpr pelko::Vec2 kLongPull = {0, 320};

  using GameTest::GameTest;
  ~LevelTest() override { runtime().scenes.clear(); }

  /// Builds `definition` as it now stands. Every other scene is blank.
  void build() {
    runtime().scenes.clear();
    runtime().scenes.setFactory([this](std::string_view name) -> std::unique_ptr<platform::Scene> {
      if (name == "test") return std::make_unique<pelko::LevelScene>(game(), definition);
      return std::make_unique<platform::Scene>(runtime());
    });
    enter("test");
  }

  void begin() {
    build();
    awaitHero();
    heard();
  }

  pelko::Duration awaitHero() const {
    return timeUntil([this] { return level()->isReadyToAim(); });
  }

  void shoot(pelko::Vec2 pull) const { drag(hero().position(), pull); }

  pelko::Duration awaitEndOfShot() const {
    return timeUntil([this, before = lives()] { return lives() < before; });
  }

  void tapOn() const {
    timeUntil([this] { return level()->shots().waitingForTap(); });
    tap({100, 100});
  }

  /// Stops after the step in which something has come to touch the piece, which is not counted yet.
  void awaitContactWithPiece() const {
    bool isTouched = false;
    pelko::Scope scope(runtime());
    scope.on(level()->shop().physics.collisions, [&](const pelko::Collision& contact) {
      isTouched |=
          contact.self.myName == pelko::kPieceName || contact.other.myName == pelko::kPieceName;
    });
    timeUntil([&] { return isTouched; });
  }

  /// Puts the piece and so many coins where the hero is as it leaves the catapult.
  void putInReach(int coins, bool piece) {
    std::fill_n(definition.coins.begin(), coins, pelko::Vec2{170, 200});
    if (piece) definition.piece.at = {210, 195};
  }

  /// A static block of that name.
  static pelko::Prop block(std::string_view myName, pelko::Size size, pelko::Vec2 at) {
    return pelko::Prop("caja1", size, at).named(myName).withBody(pelko::kPlainBox);
  }

  const pelko::Hero& hero() const { return level()->hero(); }
  int lives() const { return level()->shots().lives(); }
  float cameraX() const { return level()->view()->x; }

  pelko::LevelDefinition definition = meadow();

 private:
  static pelko::LevelDefinition meadow() {
    pelko::LevelDefinition meadow = {
        .number = 4,
        .music = pelko::kFirstTune,
        .hero = {.character = pelko::kPelko},
        .backdrop = {.skies = {pelko::kDay}},
        .arrow = {.at = {860, 100}, .legs = {90, 100}},
        .piece = {.image = "objeto1.png", .at = {20, 20}},
    };
    meadow.coins.fill({20, 20});
    return meadow;
  }
};

}  // namespace support
