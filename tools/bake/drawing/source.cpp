/*
 * Loads an SVG file and evaluates attributes for the code that walks it. The raw text stays beside
 * the parsed tree because pugixml gives positions as offsets, which become line numbers by
 * counting the line breaks before them. The free functions throw a plain `Error`, and running them
 * inside `Source::at` adds the place.
 */
#include "bake/drawing/source.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "bake/language/expression.h"
#include "bake/output/files.h"

namespace bake {

using namespace std::literals;

// `file_` is declared before `text_`, so it is already set when `readFile` uses it.
Source::Source(std::filesystem::path file) : file_(std::move(file)), text_(readFile(file_)) {
  // The blank between two <tspan>s is part of the text.
  const auto parsed = document_.load_buffer(text_.data(), text_.size(),
                                            pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw SourceError(place(parsed.offset), parsed.description());
  if (root().name() != "svg"sv) throw SourceError(place(root()), "the root must be <svg>");
}

std::string Source::place(std::ptrdiff_t offset) const {
  const auto before = std::string_view(text_).substr(0, std::max<std::ptrdiff_t>(offset, 0));
  return fmt::format("{}:{}", file_.string(), 1 + std::ranges::count(before, '\n'));
}

bool isWanted(pugi::xml_node element, const Scope& scope) {
  const auto condition = element.attribute("bake:if");
  return !condition || evaluate(condition.value(), scope).isTrue();
}

void defineVariables(pugi::xml_node let, Scope& scope) {
  for (const auto attribute : let.attributes()) {
    if (attribute.name() == "bake:if"sv) continue;
    scope.define(attribute.name(), attributeValue(attribute.value(), scope));
  }
}

Value requiredAttribute(pugi::xml_node element, const char* name, const Scope& scope) {
  const auto attribute = element.attribute(name);
  // An attribute that is present but empty passes.
  if (!attribute) throw Error(fmt::format("<{}> needs the attribute '{}'", element.name(), name));
  return attributeValue(attribute.value(), scope);
}

}  // namespace bake
