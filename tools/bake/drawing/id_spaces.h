#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

namespace bake {

/// Keeps apart the ids of the drawings that are inlined into one document.
///
/// Each use of a part has a space of its own, and "shine" in space 7 is written "shine~7". A
/// reference that finds nothing in its space tries the space of the caller, and so on outwards.
class IdSpaces {
 public:
  using Space = std::size_t;
  static constexpr Space kOutermost = 0;

  Space open(Space caller);

  /// Writes an attribute of the expanded document, with its ids and references put into `space`.
  void write(pugi::xml_attribute attribute, const std::string& value, Space space);

  /// Puts each "url(#id)" of `text` into `space`, unless an outer drawing has claimed it already.
  static std::string claimUrls(std::string text, Space space);

  /// An id or a reference without its space.
  static std::string_view asWritten(std::string_view id);

  /// Points every reference that was written at the nearest id of its name.
  void resolve();

 private:
  std::string nearest(std::string_view reference) const;

  std::vector<Space> callers_ = {kOutermost};
  std::unordered_set<std::string> ids_;
  std::vector<pugi::xml_attribute> referring_;
};

}  // namespace bake
