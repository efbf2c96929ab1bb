/*
 * Reads collision outlines from JSON and hands them out scaled. Loading checks every record and
 * builds one Data block, which the set and its tables then share through a pointer. Scaling waits
 * until a body is asked for and works on a copy, so tables of different scales can use the same
 * block. The one part that changes after loading is the record of missing names, which has its own
 * lock.
 */
#include "shapes/shape_set.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace pelko {
namespace {

std::vector<platform::Vec2> readPolygon(const std::vector<float>& numbers) {
  // The numbers are x and y in turn, so 6 to 16 of them make three to eight corners; 7 would leave
  // an x without its y.
  if (numbers.size() % 2 != 0 || numbers.size() < 6 || numbers.size() > 16) {
    throw std::runtime_error("a shape has three to eight corners");
  }
  std::vector<platform::Vec2> corners;
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    corners.push_back({numbers[i], numbers[i + 1]});
  }
  return corners;
}

platform::Fixture readFixture(const nlohmann::json& record) {
  // The two answers are equal when both keys are present or both are absent, and either case is
  // refused.
  if (record.contains("shape") == record.contains("radius")) {
    throw std::runtime_error("a fixture has either a shape or a radius");
  }
  const auto& filter = record.at("filter");
  platform::Fixture fixture{.density = record.at("density"),
                            .friction = record.at("friction"),
                            .bounce = record.at("bounce"),
                            .filter = {.categoryBits = filter.at("categoryBits"),
                                       .maskBits = filter.at("maskBits"),
                                       .groupIndex = filter.at("groupIndex")}};
  if (record.contains("shape")) {
    fixture.shape = readPolygon(record.at("shape"));
  } else {
    fixture.radius = record.at("radius").get<float>();
  }
  return fixture;
}

}  // namespace

ShapeSet ShapeSet::load(const std::filesystem::path& file) {
  auto data = std::make_shared<Data>();
  data->name = file.stem().string();
  // Opening, parsing and reading the records all happen inside the try, so a missing key or a
  // wrong type is also reported with the file's name.
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("the file cannot be opened");
    const auto bodies = nlohmann::json::parse(stream).get<nlohmann::json::object_t>();
    for (const auto& [name, records] : bodies) {
      // The name is inserted along with its first fixture, so a body with an empty list gets no
      // entry and counts as missing.
      for (const auto& record : records) data->bodies[name].push_back(readFixture(record));
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("Cannot load the shape set {}: {}", file.string(), error.what()));
  }
  return ShapeSet(std::move(data));
}

ShapeTable ShapeSet::physicsData(float scale) const {
  return {data_, scale};
}

std::vector<std::string> ShapeSet::missingNames() const {
  const std::scoped_lock lock(data_->missingLock);
  return {data_->missing.begin(), data_->missing.end()};
}

std::vector<platform::Fixture> ShapeTable::get(std::string_view name) const {
  const auto body = data_->bodies.find(name);
  if (body == data_->bodies.end()) {
    throw std::out_of_range(fmt::format("The shape set {} has no body \"{}\"", data_->name, name));
  }
  // The copy is what gets scaled; the shared data stays as loaded. At scale 0.5 a radius of 12
  // becomes 6 and a corner at 40, -20 moves to 20, -10.
  std::vector<platform::Fixture> fixtures = body->second;
  for (platform::Fixture& fixture : fixtures) {
    for (platform::Vec2& corner : fixture.shape) corner = corner * scale_;
    if (fixture.radius) *fixture.radius *= scale_;
  }
  return fixtures;
}

std::vector<platform::Fixture> ShapeTable::getOrBox(std::string_view name,
                                                    platform::Rect picture) const {
  // Needs no lock, since the bodies do not change after loading.
  if (data_->bodies.contains(name)) return get(name);
  {
    const std::scoped_lock lock(data_->missingLock);
    // The second member is true just for the first insertion, so a name asked for by several
    // tables or threads is logged once.
    if (data_->missing.emplace(name).second) {
      platform::log("The shape set {} has no body \"{}\"; it is the picture's box", data_->name,
                    name);
    }
  }
  // The corners are the caller's bounds as given; the table's scale is not applied to them.
  return {{.shape = {{picture.left, picture.top},
                     {picture.right, picture.top},
                     {picture.right, picture.bottom},
                     {picture.left, picture.bottom}}}};
}

std::vector<std::string> ShapeTable::names() const {
  std::vector<std::string> names;
  names.reserve(data_->bodies.size());
  for (const auto& [name, fixtures] : data_->bodies) names.push_back(name);
  return names;
}

}  // namespace pelko
