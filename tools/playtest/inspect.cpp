/*
 * Builds a scene without a window and turns it into a picture or a JSON list of its images. For a
 * picture, the scene either runs for some frames or is played from a recording, which leaves a dot
 * for hero and friend after each step. Outlines and paths are added as ordinary nodes to the
 * level's world group, so they are drawn along with it. The drawing then covers either the stage
 * or, for a level, the whole world.
 */
#include "playtest/inspect.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/scene_names.h"
#include "playtest/playthrough.h"
#include "scenes/scene_table.h"

namespace playtest {
namespace {

using pelko::Color;
using pelko::Group;
using pelko::Node;

/// By then every button that comes late has come.
constexpr int kDefaultFrame = 10;

constexpr Color kSolidColor = {255, 0, 255};
constexpr Color kSensorColor = {0, 255, 255};
constexpr Color kHeroColor = {255, 40, 0};
constexpr Color kFriendColor = {0, 255, 60};

// Checks the name first, so an unknown scene throws before anything is changed.
void build(const Rig& rig, const std::string& scene) {
  const std::vector<std::string> names = pelko::sceneNames();
  if (std::ranges::find(names, scene) == names.end()) {
    throw std::runtime_error("There is no scene named " + scene);
  }
  rig.runtime().scenes.changeScene(scene);
}

// A fixture may have a radius, corners or both; without corners the loop draws nothing.
void addOutline(const Ref<Group>& group, const Node& node, const platform::Fixture& fixture) {
  constexpr float kLineWidth = 0.7F;
  const Color color = fixture.isSensor ? kSensorColor : kSolidColor;
  if (fixture.radius) {
    const auto ring = group->add<platform::Circle>(node.position(), *fixture.radius, Color{.a = 0});
    ring->stroke = color;
    ring->strokeWidth = kLineWidth;
  }
  // Corners are given relative to the node. Only its position and rotation are applied, with a
  // scale of 1.
  const auto place = platform::Transform::of(node.position(), node.rotation, {1, 1});
  const std::vector<Vec2>& corners = fixture.shape;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The remainder closes the shape: with four corners, the last line runs from corner 3 back to
    // corner 0.
    group->add<platform::Line>(place.apply(corners[i]),
                               place.apply(corners[(i + 1) % corners.size()]), color, kLineWidth);
  }
}

// The level must be entered first, as the paths and the playthrough both take it from the rig.
// Play stops after `frames` steps or when the playthrough ends, whichever comes first.
void playWithPaths(const Rig& rig, const Recording& recording, int frames, bool drawsPaths) {
  rig.enterLevel(recording.level);
  const Ref<Group> paths = rig.level()->shop().layers.worldGroup->add<Group>();
  paths->isVisible = drawsPaths;
  const auto mark = [&](const Ref<Node>& node, Color color) {
    if (node->isShown()) paths->add<platform::Circle>(node->position(), 1.2F, color);
  };
  const Ref<Node> amigo = rig.named(pelko::kFriendName);
  Playthrough playthrough(rig, recording);
  for (int frame = 0; frame < frames && playthrough.step(); ++frame) {
    mark(rig.level()->hero().node(), kHeroColor);
    mark(amigo, kFriendColor);
  }
}

}  // namespace

platform::Snapshot look(const pelko::Resources& resources, const LookOptions& options) {
  const Rig rig(resources);
  if (options.recording) {
    // The recording plays in its own level, so a different scene name is refused before any play.
    if (pelko::levelName(options.recording->level) != options.scene) {
      throw std::runtime_error("The recording is not one of " + options.scene);
    }
    playWithPaths(rig, *options.recording, options.frame.value_or(std::numeric_limits<int>::max()),
                  !options.showsStage);
    // Let a results panel come in.
    if (rig.level()->results() && !options.frame) rig.run(std::chrono::seconds(2));
  } else {
    build(rig, options.scene);
    // At least one frame is run, even when frame 0 is asked for.
    rig.run(platform::Frames(std::max(options.frame.value_or(kDefaultFrame), 1)));
  }

  Ref<Group> root = rig.runtime().stage;
  pelko::Rect view = pelko::kStageBounds;
  if (pelko::LevelScene* level = rig.level()) {
    const Ref<Group>& world = level->shop().layers.worldGroup;
    // Lives in the world group, so the outlines share the coordinates of the nodes they trace.
    const Ref<Group> outlines = world->add<Group>();
    outlines->isVisible = options.showsOutlines;
    level->shop().physics.forEachFixture(
        [&](const Node& node, const auto& fixture) { addOutline(outlines, node, fixture); });
    if (!options.showsStage) {
      root = world;
      view.right = pelko::kWorldSize.width;
    }
  }

  // Widens the picture by the whole number of stages in view, and leaves the height alone. A world
  // two stages wide makes 960 into 1920 pixels.
  const int width = options.width * static_cast<int>(view.right / pelko::kStageSize.width);
  platform::OffscreenDisplay display(resources.assets, resources.fonts, width, options.height,
                                     pelko::kImageSuffixes);
  display.draw(*root, view);
  return display.snapshot();
}

// No frame is run between building and listing, so pictures that a later frame would add are not
// in the list.
std::string dump(const pelko::Resources& resources, const std::string& scene) {
  const Rig rig(resources);
  build(rig, scene);

  auto pictures = nlohmann::ordered_json::array();
  for (const auto& image : rig.all<pelko::Image>()) {
    // Measured in its group, which in a level leaves the camera out.
    const Vec2 centre = image->transform().apply(image->localBounds().centre());
    pictures.push_back({{"image", image->file},
                        {"myName", image->myName},
                        {"x", centre.x},
                        {"y", centre.y},
                        {"width", image->size().width},
                        {"height", image->size().height},
                        {"rotation", image->rotation}});
  }
  return pictures.dump(1);
}

}  // namespace playtest
