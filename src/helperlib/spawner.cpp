/*
 * Builds a display object from one parameter record, stores it in a shared list and keeps the
 * record's values on the object itself. spawnObject has makeObject choose the class by
 * displayType, puts the result in its place in the list, then fills in the SpawnRecord and adds a
 * body if one is asked for. spawnRecordOf later finds that record from the plain node.
 */
#include "helperlib/spawner.h"

#include <algorithm>
#include <utility>

#include "helperlib/library.h"
#include "helperlib/making.h"

namespace helper {
namespace {

using platform::kWhite;
using platform::Runtime;

/// The density is 0 unless given, and gravity takes no hold of a body that weighs nothing.
constexpr float kLeastDensity = 0.01F;

// Joins the record to a display class, so that one object is both and a dynamic_cast leads from
// the node to its record.
template <typename T>
class Spawned : public T, public SpawnRecord {
 public:
  using T::T;

 private:
  // Without this, a list that nobody else holds would be kept alive by the objects stored in it.
  void onRemoved() override { indexTable = nullptr; }
};

// An image left unset is an empty string in the variant, and so gives a list of one empty name,
// not an empty list.
std::vector<std::string> picturesOf(const SpawnParams& params) {
  if (const auto* picture = std::get_if<std::string>(&params.image)) return {*picture};
  return std::get<std::vector<std::string>>(params.image);
}

// Each branch must make a Spawned type, because spawnObject casts the result to SpawnRecord. The
// shared make moves the object after building it: without x and y it goes to the middle of the
// stage, even if left and top are given.
Ref<Node> makeObject(const SpawnParams& params, const Runtime& runtime) {
  const std::string& type = params.displayType;
  const std::vector<std::string> pictures = picturesOf(params);
  if (type == "Image") {
    return make<Spawned<platform::Image>>(params, runtime, pictures.empty() ? "" : pictures.front(),
                                          naturalSize(pictures, runtime));
  }
  if (type == "Clip") {
    const auto clip =
        make<Spawned<platform::Clip>>(params, runtime, pictures, naturalSize(pictures, runtime));
    if (params.startAnim) {
      clip->speed = params.animSpeed;
      clip->play();
    }
    return clip;
  }
  if (type == "Rect" || type == "RoundedRect") {
    const auto rect = make<Spawned<platform::Rectangle>>(params, runtime, areaOf(params), kWhite);
    if (type == "RoundedRect") rect->cornerRadius = params.cornerRadius;
    setFillAndStroke(*rect, params);
    return rect;
  }
  if (type == "Circle") {
    const auto circle = make<Spawned<platform::Circle>>(
        params, runtime, Vec2{params.xCenter, params.yCenter}, params.radius, kWhite);
    setFillAndStroke(*circle, params);
    return circle;
  }
  // A line takes no colours or stroke width from the record: it is made with kWhite and 1.
  if (type == "Line") {
    return make<Spawned<platform::Line>>(params, runtime, Vec2{params.x1, params.y1},
                                         Vec2{params.x2, params.y2}, kWhite, 1);
  }
  return make<Spawned<platform::Rectangle>>(params, runtime);
}

platform::Fixture fixtureOf(const SpawnParams& params) {
  platform::Fixture fixture = {.density = std::max(params.density, kLeastDensity),
                               .friction = params.friction,
                               .bounce = params.bounce,
                               .isSensor = params.isSensor};
  if (params.isBodyCircular) {
    fixture.radius = params.radius;
  } else {
    fixture.shape = params.shape;
  }
  return fixture;
}

}  // namespace

const SpawnRecord* spawnRecordOf(const Node& node) {
  return dynamic_cast<const SpawnRecord*>(&node);
}

Ref<Node> Library::spawnObject(const SpawnParams& params) {
  Ref<Node> object = makeObject(params, runtime_);
  object->rotation = params.rotation;
  object->myName = params.myName;

  const SpawnList list = params.indexTable ? params.indexTable : newSpawnList();
  // With one list of three as both index and indexTable, place is 3 and the list grows to four.
  // With an index of two and a table of five, the third entry is replaced and the size stays.
  const std::size_t place = params.index ? params.index->size() : 0;
  if (list->size() <= place) list->resize(place + 1);
  (*list)[place] = object;

  // The reference cast throws std::bad_cast if the object carries no record.
  dynamic_cast<SpawnRecord&>(*object) = {
      .displayType = params.displayType,
      .id = params.id,
      .hasBody = params.hasBody,
      .bodyType = params.bodyType,
      .shape = params.shape,
      .isBodyCircular = params.isBodyCircular,
      .radius = params.radius,
      .friction = params.friction,
      .density = params.density,
      .bounce = params.bounce,
      .isSensor = params.isSensor,
      .isFixedRotation = params.isFixedRotation,
      .startAnim = params.startAnim,
      .group = params.group,
      // Made for a group that is gone, the object has been removed already.
      .indexTable = object ? list : nullptr,
      .body = params.hasBody ? world_.addBody(object, params.bodyType, {fixtureOf(params)})
                             : platform::Body{},
  };
  return object;
}

// One call takes one object, the last: a list of three comes back with two.
SpawnRemoval Library::removeAllSpawnedObjects(SpawnList list) {
  if (list && !list->empty()) {
    const Ref<Node> last = std::move(list->back());
    list->pop_back();
    last->remove();
  }
  return {std::move(list)};
}

}  // namespace helper
