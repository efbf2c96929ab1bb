#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "helperlib/vocabulary.h"
#include "platform/physics/body.h"

namespace helper {

/// Shared between the caller and the objects that are stored in it. A gap is an empty handle.
using SpawnList = std::shared_ptr<std::vector<Ref<Node>>>;

inline SpawnList newSpawnList() {
  return std::make_shared<SpawnList::element_type>();
}

struct SpawnParams {
  /// The object is stored in `indexTable`, by default a new list, at the place that follows the
  /// last of `index`. Give one list as both to add to its end.
  SpawnList index;
  SpawnList indexTable;

  /// "Image", "Clip", "Rect", "RoundedRect", "Circle" or "Line". Any other gives an empty
  /// rectangle.
  std::string displayType = "Image";

  /// The picture of an "Image", or the pictures of a "Clip".
  std::variant<std::string, std::vector<std::string>> image;
  float left = 0, top = 0, width = 0, height = 0;
  float cornerRadius = 0;
  float xCenter = 0, yCenter = 0;

  /// Of a "Circle", and of a circular body.
  float radius = 20;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float strokeWidth = 0;
  std::uint8_t fillR = 255, fillG = 255, fillB = 255;
  std::uint8_t strokeR = 255, strokeG = 255, strokeB = 255;

  std::optional<float> x, y;
  float alpha = 1;
  bool isVisible = true;
  Ref<Group> group;
  float rotation = 0;
  int id = 0;
  std::string myName = "None";

  /// The body is a circle if `isBodyCircular`, else the `shape`, else the object's own bounds.
  bool hasBody = false;
  platform::BodyType bodyType = platform::BodyType::fixed;
  std::vector<Vec2> shape;
  bool isBodyCircular = false;
  float friction = 0, density = 0, bounce = 0;
  bool isSensor = false;

  /// Only recorded: the body is free to turn.
  bool isFixedRotation = true;

  /// For a "Clip".
  bool startAnim = false;
  float animSpeed = 0.4F;
};

/// What a spawned object records, beside its node's own `myName` and `rotation`.
struct SpawnRecord {
  std::string displayType;
  int id = 0;
  bool hasBody = false;
  platform::BodyType bodyType = platform::BodyType::fixed;
  std::vector<Vec2> shape;
  bool isBodyCircular = false;
  float radius = 0;
  float friction = 0, density = 0, bounce = 0;
  bool isSensor = false;
  bool isFixedRotation = false;
  bool startAnim = false;
  Ref<Group> group;

  /// Let go when the object is removed: the two hold each other.
  SpawnList indexTable;

  /// Empty unless `hasBody`.
  platform::Body body;
};

/// Null for a node that was not spawned.
const SpawnRecord* spawnRecordOf(const Node& node);

struct SpawnRemoval {
  SpawnList indexTable;
};

}  // namespace helper
