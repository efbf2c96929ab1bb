#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/fixture.h"

namespace pelko {

class ShapeTable;

/// The collision outlines of level objects, by the name of the picture that each one follows.
///
/// The data never changes, so copies of a set and its tables share it, also between threads.
class ShapeSet {
 public:
  /// Reads a baked set, such as "formas.json". Throws `std::runtime_error`, naming the file, if it
  /// is missing or damaged.
  static ShapeSet load(const std::filesystem::path& file);

  /// The bodies with every coordinate and radius multiplied by `scale`. Nothing is copied yet.
  ShapeTable physicsData(float scale = 1) const;

  /// The names that a table of this set has been asked for and given a box in their stead, in
  /// alphabetical order. A level that builds with the set it was made for leaves this empty.
  std::vector<std::string> missingNames() const;

 private:
  friend class ShapeTable;

  struct Data {
    std::string name;
    std::map<std::string, std::vector<platform::Fixture>, std::less<>> bodies;
    /// The missing names that have been logged. Tables on several threads share them.
    mutable std::mutex missingLock;
    mutable std::set<std::string, std::less<>> missing;
  };

  explicit ShapeSet(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  std::shared_ptr<const Data> data_;
};

/// A shape set at one scale. It may outlive the set.
class ShapeTable {
 public:
  /// The caller's own copy of a body's fixtures, in points from the centre of its picture. Throws
  /// `std::out_of_range` for a name that the set does not hold.
  std::vector<platform::Fixture> get(std::string_view name) const;

  /// As `get`, but a name that the set lacks gets one plain box of the picture's bounds, logged
  /// once: a damaged set should cost one outline, not the game.
  std::vector<platform::Fixture> getOrBox(std::string_view name, platform::Rect picture) const;

  /// In alphabetical order.
  std::vector<std::string> names() const;

 private:
  friend class ShapeSet;

  ShapeTable(std::shared_ptr<const ShapeSet::Data> data, float scale)
      : data_(std::move(data)), scale_(scale) {}

  std::shared_ptr<const ShapeSet::Data> data_;
  float scale_;
};

}  // namespace pelko
