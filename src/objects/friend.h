#pragma once

#include <string_view>

#include "objects/prop.h"

namespace pelko {

struct FriendOptions {
  float density = 3;
  int frameRepeat = 2;
  platform::ClipRun run;
};

/// Dorna, as the friend who must be brought to the piece. Nothing puts her back between shots.
Prop amigo(Vec2 at = {}, FriendOptions options = {});

/// A rope that hangs straight down with the friend on its end.
struct FriendOnRope {
  /// The label of the object, built earlier, that it is tied to.
  std::string_view anchor;
  Vec2 top;
  int links = 0;
  float linkDensity = 0;
  bool isBehindGround = false;
  Prop hanging = amigo();

  /// Lets a switch find the rope, to cut the friend loose.
  std::string_view label;

  struct Made {
    Placed friendPlaced;

    /// The last knot, which holds the friend.
    platform::Joint friendJoint;
  };

  Made operator()(LevelContext& level) const;
};

/// For the friend: the hero's touch sends her off to the right, the harder the faster he flies.
void isKickedByHero(LevelContext& level, const Placed& amigo);

/// A button that the hero can strike. It has no name, so striking it also ends the shot.
Prop actionSwitch(Vec2 at);

/// For the switch: lets the friend drop from the rope of that label.
Behaviour releasesFriend(std::string_view rope);

/// For the switch: drives the friend of that label down, to bounce up off whatever she stands on.
Behaviour kicksFriendDown(std::string_view amigo);

}  // namespace pelko
