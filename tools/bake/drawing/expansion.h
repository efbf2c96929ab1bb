#pragma once

#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/drawing/catalogue.h"
#include "bake/drawing/picture.h"

namespace bake {

/// A picture as plain SVG, with every expression, loop and part worked out.
struct Expansion {
  /// A `bake:body` of the document, and the "file:line" that it came from.
  struct Body {
    pugi::xml_node element;
    std::string place;
  };

  pugi::xml_document document;
  std::vector<Body> bodies;
  /// Every file that went into the document.
  std::set<const Source*> sources;

  /// The document's text, which is the same wherever the sources lie.
  std::string svg() const;
};

/// Throws `SourceError`. Any number of threads may expand at once.
Expansion expand(const Picture& picture, const Catalogue& catalogue);

}  // namespace bake
