#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "helperlib/vocabulary.h"
#include "platform/display/clip.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"

// Every record ends in the same five fields, which a base class would put out of the reach of
// designated initialisers. `x` and `y` alone decide where the object's centre ends up, whatever
// its own coordinates say. Without a `group` it stands on the stage.
namespace helper {

struct ImageParams {
  std::string image;

  /// For `newImageRect`.
  float width = 0;
  float height = 0;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
};

struct ClipParams {
  std::vector<std::string> frames;

  /// For `newRetinaClip`.
  float width = 0;
  float height = 0;
  std::optional<float> speed;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
};

struct SpriteParams {
  /// The sheet's picture, and the name under which `getSpriteSheetData` finds its frames.
  std::string sheet;
  std::string set;
  int noOfFrames = 0;
  platform::SpriteSequence sprite;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
};

struct TextParams {
  std::string text;
  std::string font;
  float size = 16;
  std::uint8_t R = 255, G = 255, B = 255;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
};

struct RectParams {
  float left = 0, top = 0, width = 0, height = 0;

  /// For `newRoundedRect`.
  float cornerRadius = 0;
  float strokeWidth = 0;
  std::uint8_t fillR = 255, fillG = 255, fillB = 255;
  std::uint8_t strokeR = 255, strokeG = 255, strokeB = 255;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
};

struct CircleParams {
  float xCenter = 0, yCenter = 0, radius = 0;
  float strokeWidth = 0;
  std::uint8_t fillR = 255, fillG = 255, fillB = 255;
  std::uint8_t strokeR = 255, strokeG = 255, strokeB = 255;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
};

/// A line is placed by its first point.
struct LineParams {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint8_t fillR = 255, fillG = 255, fillB = 255, fillA = 255;
  float width = 1;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
};

}  // namespace helper
