#pragma once

#include <optional>

#include "helperlib/vocabulary.h"

// Every value is one to reach, not one to add. What a record leaves out goes to its default.
namespace helper {

struct MoveParams {
  Ref<Node> target;
  std::optional<float> x;
  std::optional<float> y;
  float scaleByX = 1;
  float scaleByY = 1;
  float rotation = 0;
  float alpha = 1;
  Duration effectTime = 300ms;
  Easing transitionType = Easing::inOutExpo;
  Callback onCompleteDo;
};

struct RotateParams {
  Ref<Node> target;
  float angle = 0;
  float scaleByX = 1;
  float scaleByY = 1;
  float alpha = 1;
  Duration effectTime = 300ms;
  Easing transitionType = Easing::inOutExpo;
  Callback onCompleteDo;
};

}  // namespace helper
