#pragma once

#include "platform/core/geometry.h"

namespace platform {

class Circle;
class Film;
class Image;
class Line;
class Rectangle;
class Text;

/// Where a node lands on the stage, and how opaque it is with all its groups taken into account.
struct Placement {
  Transform transform;
  float alpha = 1;
};

/// What draws the display list. `stage->paint(painter, {})` calls it for each visible node, from
/// back to front. A node fills its `localBounds()`.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual void draw(const Image& image, const Placement& placement) = 0;
  virtual void draw(const Text& text, const Placement& placement) = 0;
  virtual void draw(const Rectangle& rectangle, const Placement& placement) = 0;
  virtual void draw(const Circle& circle, const Placement& placement) = 0;
  virtual void draw(const Line& line, const Placement& placement) = 0;
  virtual void draw(const Film& film, const Placement& placement) = 0;
};

}  // namespace platform
