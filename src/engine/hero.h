#pragma once

#include "engine/workshop.h"

namespace pelko {

/// Where the hero waits on a catapult that stands on the ground.
inline constexpr Vec2 kHeroRest = {140, 210};

/// The flung character. One picture and one body serve every shot of a visit.
class Hero {
 public:
  /// It is built hidden, and shows when it is first placed.
  explicit Hero(Workshop& shop);

  const Ref<Clip>& node() const { return clip_; }
  const Body& body() const { return body_; }
  Vec2 position() const { return clip_->position(); }

  /// From the launch until it is ready on the catapult again.
  bool inAir() const { return inAir_; }

  /// Shows it at rest and lets it call out. It may be launched once it has been made ready.
  void place(Vec2 rest);
  void makeReady() { inAir_ = false; }

  /// The force is in newtons and acts for one step.
  void launch(Vec2 force);

  /// Keeps a flying hero from tumbling head over heels.
  void limitRotation() const;

  /// Both take it out of the world: without a trace, or in a puff of smoke.
  void vanish() const;
  void poof() const;

 private:
  Workshop& shop_;
  const Character& character_;
  Ref<Clip> clip_;
  Ref<Image> poof_;
  Body body_;
  bool inAir_ = false;
};

}  // namespace pelko
