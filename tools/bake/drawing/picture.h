#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/drawing/source.h"
#include "bake/language/scope.h"

namespace bake {

/// One output of a source: a still picture, or one frame of an animation or of the film.
struct Picture {
  std::string name;
  const Source* source = nullptr;
  /// The `bake:picture` that asks for it, or the root if the source has none.
  pugi::xml_node declaration;
  /// The logical size, in points.
  double width = 0;
  double height = 0;
  std::string viewBox;
  /// What sets it apart from the other pictures of its source.
  Scope variables;
};

/// Every picture that `source` declares. Throws `SourceError`.
std::vector<Picture> listPictures(const Source& source, const Scope& palette);

}  // namespace bake
