/*
 * Turns the bodies that an expanded drawing declares into fixtures in points from the picture's
 * centre. `readBodies` takes each declaration, looks up its outlines by id in the expanded
 * document and hands them to `addFixtures`, which makes one circle or several convex polygons.
 * Polygons stay in the drawing's units while they are split and cut to the viewBox, and
 * `Frame::place` converts them last. An error gains the outline's reference in `readBody`, then
 * the body's place in `readBodies`.
 */
#include "bake/bodies/body.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "bake/bodies/convex_split.h"
#include "bake/drawing/id_spaces.h"

namespace bake {
namespace {

using Node = pugi::xml_node;

// Commas count as blanks, so "1,2 3" gives three words and a blank text gives none.
std::vector<std::string> words(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<double> numbers(const std::string& text) {
  std::vector<double> result;
  for (const std::string& word : words(text)) result.push_back(Value(word).number());
  return result;
}

// Only a missing attribute takes the fallback; one that is present is parsed, even if it is empty.
double numberOr(Node element, const std::string& name, double fallback) {
  const auto attribute = element.attribute(name.c_str());
  return attribute ? Value(attribute.value()).number() : fallback;
}

// With positive sizes the corners run clockwise on the screen, as `intersection` needs of its
// window.
Polygon rectangle(double left, double top, double width, double height) {
  return {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
}

/// Leads from the units of a picture's viewBox to points from its centre.
struct Frame {
  Polygon edges;
  Point centre;
  double scale = 1;

  Point place(Point point) const {
    return {(point.x - centre.x) * scale, (point.y - centre.y) * scale};
  }
};

// The smaller ratio wins, so the whole viewBox fits the picture. With 200 by 100 points and the
// viewBox "0 0 400 200", the centre is 200,100 and the scale 0.5, so that 400,200 lands at 100,50.
Frame frameOf(const Picture& picture, double bodyScale) {
  const auto box = numbers(picture.viewBox);
  if (box.size() != 4) throw Error("a viewBox has four numbers");
  if (bodyScale <= 0) throw Error("the scale must be above zero");
  return {.edges = rectangle(box[0], box[1], box[2], box[3]),
          .centre = {box[0] + box[2] / 2, box[1] + box[3] / 2},
          .scale = bodyScale * std::min(picture.width / box[2], picture.height / box[3])};
}

// Values come in layers: the defaults of `Fixture`, then the body's attributes, then the outline's
// own with the prefix "bake:". The fixture is a copy, so what one outline overrides does not reach
// the next.
Fixture withMaterial(Fixture fixture, Node element, const std::string& prefix) {
  fixture.density = numberOr(element, prefix + "density", fixture.density);
  fixture.friction = numberOr(element, prefix + "friction", fixture.friction);
  fixture.bounce = numberOr(element, prefix + "bounce", fixture.bounce);
  if (std::min({fixture.density, fixture.friction, fixture.bounce}) < 0) {
    throw Error("density, friction and bounce cannot be negative");
  }
  return fixture;
}

// Searches the whole document, not just what is near the body. A reference without "#" matches
// nothing.
Node findOutline(Node body, std::string_view reference) {
  const Node outline = body.root().find_node([&](Node node) {
    return reference.starts_with('#') && reference.substr(1) == node.attribute("id").value();
  });
  if (!outline) throw Error("no element has that id");
  // Coordinates are read as written, so a transform on the outline or on any ancestor would part
  // the body from its ink. That includes the group which a `bake:use` with a transform makes.
  for (Node node = outline; node; node = node.parent()) {
    if (node.attribute("transform")) throw Error("an outline cannot stand under a transform");
  }
  return outline;
}

// Circles never get here, as `addFixtures` takes them first. A polygon without points comes back
// empty, and `splitConvex` then refuses it.
Polygon verticesOf(Node outline) {
  const std::string_view kind = outline.name();
  if (kind == "rect") {
    return rectangle(numberOr(outline, "x", 0), numberOr(outline, "y", 0),
                     numberOr(outline, "width", 0), numberOr(outline, "height", 0));
  }
  if (kind != "polygon") throw Error("an outline is a <polygon>, a <rect> or a <circle>");
  const auto flat = numbers(outline.attribute("points").value());
  if (flat.size() % 2 != 0) throw Error("the last point has no y");
  Polygon polygon;
  for (std::size_t i = 0; i < flat.size(); i += 2) polygon.push_back({flat[i], flat[i + 1]});
  return polygon;
}

// A circle's fixture stores a radius but no centre, so an offset could not be kept. The distance
// is in the drawing's units and is scaled before it is compared with a limit in points. Circles
// are not cut at the picture's edge.
double radiusOf(Node circle, const Frame& frame) {
  const Point centre{numberOr(circle, "cx", 0), numberOr(circle, "cy", 0)};
  if (distance(centre, frame.centre) * frame.scale > kFinestDetail) {
    throw Error("a circle must lie about the picture's centre");
  }
  const double radius = numberOr(circle, "r", 0) * frame.scale;
  if (radius < kFinestDetail) throw Error("the outline has no area");
  return radius;
}

// A rock that goes on beyond the screen is drawn past its picture's edge, to have no ink along it.
// Its body ends where the picture does. All is in the drawing's units, which messages then quote.
std::vector<Polygon> visiblePieces(const Polygon& outline, const Frame& frame) {
  // The limit is in points but the outline is not: at a scale of 0.5, 0.1 points are 0.2 units.
  const double finestDetail = kFinestDetail / frame.scale;
  std::vector<Polygon> pieces;
  // The split comes before the cut because `intersection` takes convex polygons only.
  for (const Polygon& whole : splitConvex(outline, finestDetail)) {
    const Polygon visible = simplified(intersection(whole, frame.edges), finestDetail);
    // A piece that is outside, or only touches the edge, has no area left, and `splitConvex` would
    // throw for it.
    if (visible.size() < 3) continue;
    // Cutting a corner off may leave more vertices than a fixture takes.
    std::ranges::move(splitConvex(visible, finestDetail), std::back_inserter(pieces));
  }
  if (pieces.empty()) throw Error("the outline lies outside the picture");
  return pieces;
}

// `fixture` serves as a template: each piece replaces its shape and a copy is stored. A circle
// leaves the shape empty, which is what marks it as one.
void addFixtures(Node outline, Fixture fixture, const Frame& frame, Body& body) {
  if (outline.name() == std::string_view("circle")) {
    fixture.radius = radiusOf(outline, frame);
    body.fixtures.push_back(fixture);
    return;
  }
  for (Polygon& piece : visiblePieces(verticesOf(outline), frame)) {
    for (Point& vertex : piece) vertex = frame.place(vertex);
    fixture.shape = std::move(piece);
    body.fixtures.push_back(fixture);
  }
}

Body readBody(const Picture& picture, const Expansion::Body& declaration) {
  const Node element = declaration.element;
  Body body{.name = element.attribute("name").as_string(picture.name.c_str()),
            .sets = words(element.attribute("set").value()),
            .place = declaration.place};
  const Frame frame = frameOf(picture, numberOr(element, "scale", 1));
  const Fixture material = withMaterial({}, element, "");
  for (const std::string& reference : words(element.attribute("outline").value())) {
    try {
      const Node outline = findOutline(element, reference);
      addFixtures(outline, withMaterial(material, outline, "bake:"), frame, body);
    } catch (const Error& error) {
      throw Error(fmt::format("{}: {}", IdSpaces::asWritten(reference), error.what()));
    }
  }
  // Catches an empty `outline` attribute too, since the loop above then never runs.
  if (body.sets.empty() || body.fixtures.empty()) throw Error("a body needs a set and an outline");
  return body;
}

}  // namespace

// The declarations hold handles into the expansion's document, so the expansion must be alive
// here. The first broken body ends the reading.
std::vector<Body> readBodies(const Picture& picture, const Expansion& expansion) {
  std::vector<Body> bodies;
  for (const auto& declaration : expansion.bodies) {
    try {
      bodies.push_back(readBody(picture, declaration));
    } catch (const Error& error) {
      throw SourceError(declaration.place, error.what());
    }
  }
  return bodies;
}

}  // namespace bake
