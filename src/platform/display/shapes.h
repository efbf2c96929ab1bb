#pragma once

#include "platform/core/color.h"
#include "platform/display/node.h"
#include "platform/display/painter.h"

namespace platform {

/// A filled figure. Its stroke is centred on its edge.
class Shape : public Node {
 public:
  Color fill = kWhite;
  Color stroke = kWhite;
  float strokeWidth = 0;
};

class Rectangle : public Shape {
 public:
  Rectangle() = default;
  Rectangle(const Rect& area, Color color) : size_(area.size()) {
    moveTo(area.centre());
    fill = color;
  }

  float cornerRadius = 0;

  Size size() const override { return size_; }

  void paint(Painter& painter, const Placement& placement) const override {
    painter.draw(*this, placement);
  }

 private:
  Size size_;
};

class Circle : public Shape {
 public:
  Circle() = default;
  Circle(Vec2 centre, float circleRadius, Color color) : radius(circleRadius) {
    moveTo(centre);
    fill = color;
  }

  float radius = 0;

  Size size() const override { return {2 * radius, 2 * radius}; }

  void paint(Painter& painter, const Placement& placement) const override {
    painter.draw(*this, placement);
  }
};

/// A straight line with round ends. Its position is its first point, whatever its anchor.
class Line : public Node {
 public:
  Line() = default;
  Line(Vec2 from, Vec2 to, Color lineColor, float lineWidth)
      : end(to - from), color(lineColor), width(lineWidth) {
    moveTo(from);
  }

  /// The second point, measured from the first.
  Vec2 end;
  Color color = kWhite;
  float width = 1;

  Size size() const override { return localBounds().size(); }
  Rect localBounds() const override { return unite({}, {end.x, end.y, end.x, end.y}); }

  void paint(Painter& painter, const Placement& placement) const override {
    painter.draw(*this, placement);
  }
};

}  // namespace platform
