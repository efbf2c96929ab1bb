/*
 * Works out the pictures of a source, with the name, size and variables of each. Without a
 * `bake:picture` the root itself is measured as the one picture. Otherwise the root's children are
 * walked in document order with one growing scope, so a declaration sees the `bake:let` variables
 * above it but not those below. Each wanted declaration then gives one picture, or one for each
 * frame.
 */
#include "bake/drawing/picture.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "bake/language/expression.h"

namespace bake {
namespace {

using namespace std::literals;

constexpr std::array kNotVariables = {"name"sv,   "frames"sv,  "width"sv,
                                      "height"sv, "viewBox"sv, "bake:if"sv};

/// Gives the picture its name and its size, from its declaration or else from the root.
void measure(Picture& picture, const Scope& scope) {
  const auto root = picture.source->root();
  // Each attribute falls back to the root by itself, so a declaration may set the width and
  // inherit the height.
  const auto holder = [&](const char* attribute) {
    return picture.declaration.attribute(attribute) ? picture.declaration : root;
  };
  const auto name = picture.declaration.attribute("name");
  picture.name = name ? interpolate(name.value(), scope) : picture.source->file().stem().string();
  if (picture.name.empty() || picture.name.find('/') != std::string::npos) {
    throw Error(fmt::format("'{}' cannot be the name of a file", picture.name));
  }
  picture.width = requiredAttribute(holder("width"), "width", scope).number();
  picture.height = requiredAttribute(holder("height"), "height", scope).number();
  if (picture.width <= 0 || picture.height <= 0) throw Error("the picture has no area");
  picture.viewBox = interpolate(holder("viewBox").attribute("viewBox").value(), scope);
  if (picture.viewBox.empty()) {
    picture.viewBox = fmt::format("0 0 {} {}", picture.width, picture.height);
  }
}

void addFrames(const Source& source, pugi::xml_node declaration, const Scope& outer,
               std::vector<Picture>& pictures) {
  const bool animated = !declaration.attribute("frames").empty();
  // The count is worked out in the outer scope, so it cannot use the declaration's own variables.
  // A count below 1 gives no picture.
  const double frames = animated ? requiredAttribute(declaration, "frames", outer).number() : 1;
  for (int frame = 1; frame <= frames; ++frame) {
    Scope scope(&outer);
    if (animated) {
      scope.define("frame", frame);
      // Four frames get 0, 0.25, 0.5 and 0.75. Leaving out 1 keeps a cyclic animation from showing
      // its start twice.
      scope.define("t", (frame - 1) / frames);
    }
    for (const auto attribute : declaration.attributes()) {
      if (std::ranges::count(kNotVariables, attribute.name()) != 0) continue;
      scope.define(attribute.name(), attributeValue(attribute.value(), scope));
    }
    Picture picture{.source = &source, .declaration = declaration};
    // `scope` ends with this turn of the loop, so the picture keeps the variables in a scope of
    // its own.
    picture.variables.defineAll(scope);
    measure(picture, scope);
    pictures.push_back(std::move(picture));
  }
}

}  // namespace

std::vector<Picture> listPictures(const Source& source, const Scope& palette) {
  const auto root = source.root();
  if (!root.child("bake:picture")) {
    Picture picture{.source = &source, .declaration = root};
    source.at(root, [&] { measure(picture, palette); });
    return {picture};
  }

  // What follows the last declaration may use variables that only a picture defines.
  std::vector<Picture> pictures;
  Scope scope(&palette);
  const auto isDeclaration = [](pugi::xml_node node) { return node.name() == "bake:picture"sv; };
  for (const auto node : root.children()) {
    if (!isDeclaration(node) && !node.next_sibling("bake:picture")) break;
    source.at(node, [&] {
      // Blank text between the elements is a node too, with an empty name, and passes both tests
      // by.
      if (node.name() == "bake:let"sv && isWanted(node, scope)) defineVariables(node, scope);
      if (isDeclaration(node) && isWanted(node, scope)) addFrames(source, node, scope, pictures);
    });
  }
  return pictures;
}

}  // namespace bake
