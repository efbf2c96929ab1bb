#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace helper {

/// What the name of an effect says.
struct Effect {
  enum class Base {
    stay,
    shake,
    toCenterX,
    toCenterY,
    toCenterXAndY,
    offRight,
    offLeft,
    offTop,
    offBottom,
    scaleUp,
    scaleDown,
  };

  Base base = Base::stay;

  /// Where it ends. Without a turn in the name, the rotation is left alone.
  std::optional<float> rotation;
  float alpha = 1;
};

using EffectTable = std::map<std::string, Effect, std::less<>>;

/// Every effect by its exact name. A fade is "FadeIn" or "FadeOut", and a turn "RotateClockwise"
/// or "RotateAntiClockwise":
///
///     "SlideToCenter" ("X" | "Y" | "XAndY") [turn] [fade]
///     "SlideOff" ("Right" | "Left" | "Top" | "Bottom") [turn, spelt "ClockWise"] [fade]
///     ("ScaleUp" | "ScaleDown") [fade [turn]]
///     turn [fade]  |  fade  |  "Shake"
const EffectTable& effectsByName();

}  // namespace helper
