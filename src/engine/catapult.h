#pragma once

#include "engine/hero.h"
#include "engine/workshop.h"

namespace pelko {

/// Where a finger can let go with the hero inside its pull range: the hero follows the finger half
/// as far from the pull origin, so the area is the pull range stretched twice as far from it.
Rect releaseArea(const CatapultDefinition& catapult);

/// The posts, the band and the aiming orb, and the aim that moves them.
class Catapult {
 public:
  Catapult(Workshop& shop, Hero& hero);

  Vec2 restPosition() const { return lifted(kHeroRest); }
  bool isInAimZone(Vec2 stagePoint) const;

  /// An aim lasts until its launch. One whose finger was lost is taken up by the next touch.
  bool isAiming() const { return isAiming_; }
  void startAim();

  /// Draws the hero back half as far as the finger, which is given in world coordinates.
  void pullTo(Vec2 finger);

  /// While aiming, sizes the orb by the pull and turns the hero away from the finger.
  void showPull(Vec2 finger) const;

  /// Ends the aim. The force grows with the finger's distance even where the hero has stopped.
  void launchHero(Vec2 finger);

 private:
  /// From a place on the ground's catapult to the same place on this one.
  Vec2 lifted(Vec2 point) const { return point - Vec2{0, definition_.lift}; }

  void updateCatapult(float dx, float dy);
  void drawBand();
  void removeBand() const;

  Workshop& shop_;
  const CatapultDefinition& definition_;
  Hero& hero_;
  Vec2 pullOrigin_;
  Ref<Image> shotOrb_;
  Ref<Image> frontPost_;

  // The band behind the hero, the band in front of it, and the pouch.
  Ref<Node> myLineBack_;
  Ref<Node> myLine_;
  Ref<Node> tucocuero_;
  bool isAiming_ = false;
};

}  // namespace pelko
