#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "bake/bodies/body.h"

namespace bake {

/// The game's two tables of bodies, "formas" and "formas_guiss", on their way to their files.
class ShapeSets {
 public:
  /// Starts from what an earlier bake left in `folder`, for a bake of some pictures only.
  void read(const std::filesystem::path& folder);

  /// Throws `SourceError` for an unknown set, and for a name that was added to a set before.
  void add(const Body& body);

  void write(const std::filesystem::path& folder) const;

 private:
  std::map<std::string, nlohmann::json> sets_ = {{"formas", nlohmann::json::object()},
                                                 {"formas_guiss", nlohmann::json::object()}};
  /// Where each body was declared, by set and name.
  std::map<std::pair<std::string, std::string>, std::string> places_;
};

}  // namespace bake
