#pragma once

#include <optional>
#include <string>

#include "helperlib/vocabulary.h"

namespace helper {

struct EffectParams {
  Ref<Node> target;

  /// One of the names in helperlib/effect_names.h.
  std::string effectType;

  /// "Shake" takes 300 ms whatever this says.
  Duration effectTime = 500ms;
  Easing transitionType = Easing::inOutExpo;

  /// Where the scale effects end: by default 1.5 for "ScaleUp" and 0.5 for "ScaleDown".
  std::optional<float> scaleByX;
  std::optional<float> scaleByY;

  /// The target's anchor from now on. The target stays in place, so its `x` and `y` change.
  Vec2 referencePoint = platform::kCentre;
  Callback onCompleteDo;
};

}  // namespace helper
