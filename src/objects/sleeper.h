#pragma once

#include <string_view>
#include <vector>

#include "objects/prop.h"

namespace pelko {

struct Horn {
  Vec2 at;
  Shuttle motion;
};

/// Someone asleep, and the horns that must not wake them: the hero's touch on any horn loses the
/// level at once.
struct Sleeper {
  std::string_view asleepImage;
  std::string_view awakeImage;
  std::string_view outline;
  Size size;
  Vec2 at;
  std::string_view myName;

  /// Where the snores rise.
  Vec2 sleepClipAt;
  std::string_view hornSound;
  std::vector<Horn> horns;

  struct Made {
    Placed sleeper;

    /// The snores, which stand still whenever the game does.
    Ref<Clip> sleepClip;
  };

  Made operator()(LevelContext& level) const;
};

}  // namespace pelko
