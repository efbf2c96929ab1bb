#pragma once

#include <string>
#include <vector>

#include "bake/bodies/polygon.h"
#include "bake/drawing/expansion.h"
#include "bake/drawing/picture.h"

namespace bake {

/// A convex polygon or, without vertices, a circle. Both are in points from the picture's centre.
struct Fixture {
  double density = 1;
  double friction = 0.5;
  double bounce = 0;
  Polygon shape;
  double radius = 0;
};

/// What one `bake:body` asks for.
struct Body {
  std::string name;
  std::vector<std::string> sets;
  std::vector<Fixture> fixtures;
  /// "file:line", for messages.
  std::string place;
};

/// The bodies that a picture declares, with their outlines split. Throws `SourceError`.
std::vector<Body> readBodies(const Picture& picture, const Expansion& expansion);

}  // namespace bake
