#pragma once

#include "engine/workshop.h"

namespace pelko {

/// Scrolls the world between the catapult's half and the goal's. It opens on the goal.
class Camera {
 public:
  explicit Camera(Workshop& shop);

  Vec2 toWorld(Vec2 stagePoint) const { return stagePoint - world_->position(); }

  /// Where the player's last swipe led, whatever the game has shown since.
  bool isSwipedToGoal() const { return cameraSide_ == Side::right; }

  /// Keeps a hero that is well inside the world in the middle of the stage.
  void follow(float heroX);

  /// The pan after a hit. A level with the camera lock goes without.
  void panToGoal();

  /// Calls back once the catapult is in view, which may be at once.
  void panToCatapult(Callback onArrival);

  /// The player may look around from the placing of the hero until its launch.
  void onHeroPlaced();
  void onHeroLaunched() {
    canSwipe_ = false;
    swipePause_.cancel();
  }

  /// Moves the world with the finger.
  void drag(const TouchEvent& touch) const;

  /// When the finger lifts: goes on to the other half, or snaps back from a short drag.
  void endSwipe(const TouchEvent& touch);

 private:
  enum class Side { left, right };

  static float xOf(Side side) { return side == Side::left ? 0 : -kStageSize.width; }
  bool canMoveWorld(const TouchEvent& touch) const;

  Scope& scope_;
  Ref<Group> world_;
  bool hasLock_;
  bool cameraLocked_ = false;
  Side cameraSide_ = Side::left;
  bool canSwipe_ = true;
  Handle swipeTween_;
  /// The pause after a swipe, which a launch cuts short: it must not allow swipes in flight.
  Handle swipePause_;
  Handle panTween_;
};

}  // namespace pelko
