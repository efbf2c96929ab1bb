#pragma once

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "bake/error.h"
#include "bake/language/scope.h"

namespace bake {

/// One SVG file as the artist wrote it.
class Source {
 public:
  /// Throws `SourceError` for a file that is not well-formed.
  explicit Source(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  const std::string& text() const { return text_; }
  pugi::xml_node root() const { return document_.document_element(); }

  /// "file:line", for messages.
  std::string place(pugi::xml_node node) const { return place(node.offset_debug()); }

  /// Runs `work` and puts the place of `node` before any `Error` that it throws.
  template <typename Work>
  auto at(pugi::xml_node node, Work work) const {
    try {
      return work();
    } catch (const Error& error) {
      throw SourceError(place(node), error.what());
    }
  }

 private:
  std::string place(std::ptrdiff_t offset) const;

  std::filesystem::path file_;
  std::string text_;
  pugi::xml_document document_;
};

/// False if the element has a `bake:if` that does not hold.
bool isWanted(pugi::xml_node element, const Scope& scope);

/// Defines a variable for each attribute of a `bake:let`, in order.
void defineVariables(pugi::xml_node let, Scope& scope);

/// The value of an attribute that the element must have.
Value requiredAttribute(pugi::xml_node element, const char* name, const Scope& scope);

}  // namespace bake
