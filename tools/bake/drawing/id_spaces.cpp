/*
 * Keeps ids apart in two passes. `write` gives each id and reference a space of its own and
 * remembers the attributes that refer. A reference may come before its id, so `resolve` has to
 * wait until everything is written, and runs once: it needs the space number that it then
 * replaces.
 */
#include "bake/drawing/id_spaces.h"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr char kSeparator = '~';

std::string qualified(std::string_view id, IdSpaces::Space space) {
  // An id that has a space keeps it, so a claim by an outer drawing survives a later one.
  if (id.find(kSeparator) != id.npos) return std::string(id);
  return fmt::format("{}{}{}", id, kSeparator, space);
}

/// Replaces each id that follows `lead` in `text` by `change(id)`.
template <typename Change>
std::string changeIds(std::string text, std::string_view lead, Change change) {
  for (auto start = text.find(lead); start != text.npos; start = text.find(lead, start)) {
    start += lead.size();
    // The id ends at a bracket, a blank or the end of the text.
    const auto length = std::min(text.find_first_of(") ", start), text.size()) - start;
    text.replace(start, length, change(std::string_view(text).substr(start, length)));
  }
  return text;
}

/// What comes before an id in the attribute. Elsewhere a bare "#" starts a colour.
std::string_view leadIn(std::string_view attribute) {
  return attribute.ends_with("href") || attribute == "outline" ? "#" : "url(#";
}

}  // namespace

IdSpaces::Space IdSpaces::open(Space caller) {
  callers_.push_back(caller);
  return callers_.size() - 1;
}

void IdSpaces::write(pugi::xml_attribute attribute, const std::string& value, Space space) {
  const std::string_view name = attribute.name();
  if (name == "id") {
    attribute.set_value(ids_.insert(qualified(value, space)).first->c_str());
  } else if (value.find(leadIn(name)) != value.npos) {
    const auto claim = [&](std::string_view id) { return qualified(id, space); };
    attribute.set_value(changeIds(value, leadIn(name), claim).c_str());
    // This is a handle into the document, which therefore has to live until `resolve`.
    referring_.push_back(attribute);
  } else {
    attribute.set_value(value.c_str());
  }
}

std::string IdSpaces::claimUrls(std::string text, Space space) {
  return changeIds(std::move(text), "url(#", [&](auto id) { return qualified(id, space); });
}

std::string_view IdSpaces::asWritten(std::string_view id) {
  return id.substr(0, id.find(kSeparator));
}

void IdSpaces::resolve() {
  for (auto attribute : referring_) {
    const auto find = [&](std::string_view reference) { return nearest(reference); };
    attribute.set_value(changeIds(attribute.value(), leadIn(attribute.name()), find).c_str());
  }
}

std::string IdSpaces::nearest(std::string_view reference) const {
  const std::string_view id = asWritten(reference);
  // If space 7 was opened from 2, and 2 from 0, "shine~7" tries "shine~7", "shine~2" and
  // "shine~0", then falls back to plain "shine".
  for (Space space = std::stoul(std::string(reference.substr(id.size() + 1)));;
       space = callers_.at(space)) {
    if (std::string candidate = qualified(id, space); ids_.contains(candidate)) return candidate;
    if (space == kOutermost) return std::string(id);
  }
}

}  // namespace bake
