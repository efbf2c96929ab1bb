#pragma once

#include <functional>
#include <optional>

#include "engine/camera.h"
#include "engine/catapult.h"
#include "engine/collectibles.h"
#include "engine/flight_watch.h"
#include "engine/hero.h"
#include "engine/hud.h"
#include "engine/outcome.h"
#include "engine/play.h"
#include "engine/trail.h"

namespace pelko {

/// The round of shots: placing the hero, the launch, the end of the shot and the life that it
/// costs, the poof, the wait for a tap, and then the next shot or the level's outcome.
class Shots {
 public:
  struct Parts {
    Hero& hero;
    Catapult& catapult;
    Camera& camera;
    Hud& hud;
    const Collectibles& collectibles;

    /// The hero is on the catapult and may be aimed.
    Callback onReady;
    std::function<void(Outcome)> onDecided;
  };

  /// The first shot is readied after a look at the goal. Once the level is over, no step of the
  /// round that is still pending acts.
  Shots(Workshop& shop, const LevelEnd& end, Parts parts);

  int lives() const { return lives_; }
  bool waitingForTap() const { return waitingForTap_; }

  /// Fires the aim, with the finger at this point of the stage.
  void launch(Vec2 finger);

  /// A touch that starts no aim: ends a level that is decided, or calls up the next shot.
  void onTap();

  /// The part of a frame of play that looks after the flight.
  void watchFlight();

  /// Ends the round for good. Only a poof that is already due still comes.
  void onResultsShown();

 private:
  enum class Ending { quickHit, ordinaryHit, leftTheWorld };

  void onHeroCollision(const Collision& collision);
  void endShot(Ending ending);
  void poofHero();
  void resetHero();
  void placeHero();

  std::optional<Outcome> outcome() const;
  void goOn(std::optional<Outcome> outcome);

  /// Makes this the one pending step of the round.
  void nextStep(Duration delay, Callback step);

  Workshop& shop_;
  const LevelEnd& end_;
  const ShotRules& rules_;
  Parts parts_;
  Trail trail_;

  /// Present while a shot is live: from its launch until something ends it.
  std::optional<FlightWatch> flight_;
  int lives_ = kLives;
  bool waitingForTap_ = false;
  Handle stepTimer_;
};

}  // namespace pelko
