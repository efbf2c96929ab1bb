/*
 * Gathers bodies as JSON, one table per set, and writes each table to a file named after its set.
 * `read` must come before `add`, since it replaces whole tables. `places_` knows only the bodies
 * added in this run, so a body may replace one that was read but not one added earlier.
 */
#include "bake/bodies/shape_sets.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/output/files.h"

namespace bake {
namespace {

// Keeps three decimals: 12.34567 becomes 12.346.
double rounded(double points) {
  return std::round(points * 1000) / 1000;
}

// A fixture gets either a radius or a shape, the latter as a flat list of x, y, x, y.
nlohmann::json record(const Fixture& fixture) {
  nlohmann::json result = {
      {"pe_fixture_id", ""},
      {"density", fixture.density},
      {"friction", fixture.friction},
      {"bounce", fixture.bounce},
      {"filter", {{"categoryBits", 3}, {"maskBits", 65535}, {"groupIndex", 0}}}};
  if (fixture.shape.empty()) result["radius"] = rounded(fixture.radius);
  for (const Point vertex : fixture.shape) {
    result["shape"].push_back(rounded(vertex.x));
    result["shape"].push_back(rounded(vertex.y));
  }
  return result;
}

}  // namespace

void ShapeSets::read(const std::filesystem::path& folder) {
  for (auto& [name, bodies] : sets_) {
    const auto file = folder / (name + ".json");
    // A set without a file keeps the table it has.
    if (std::filesystem::exists(file)) bodies = nlohmann::json::parse(readFile(file));
  }
}

void ShapeSets::add(const Body& body) {
  auto records = nlohmann::json::array();
  for (const Fixture& fixture : body.fixtures) records.push_back(record(fixture));

  for (const std::string& set : body.sets) {
    if (!sets_.contains(set)) {
      throw SourceError(body.place,
                        fmt::format("there is no set '{}', only formas and formas_guiss", set));
    }
    // `try_emplace` leaves the first place standing, for the message. A body that lists one set
    // twice fails here too.
    if (const auto [first, isNew] = places_.try_emplace({set, body.name}, body.place); !isNew) {
      throw SourceError(body.place, fmt::format("the body '{}' of {} is already made by {}",
                                                body.name, set, first->second));
    }
    sets_.at(set)[body.name] = records;
  }
}

void ShapeSets::write(const std::filesystem::path& folder) const {
  for (const auto& [name, bodies] : sets_) writeFile(folder / (name + ".json"), bodies.dump());
}

}  // namespace bake
