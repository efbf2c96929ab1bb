#pragma once

#include <optional>
#include <string>

#include "platform/backend/snapshot.h"
#include "playtest/recording.h"

namespace pelko {
struct Resources;
}

namespace playtest {

struct LookOptions {
  std::string scene;

  /// Counted from the building of the scene. With a recording, the default is its last frame.
  std::optional<int> frame;

  /// Is played in the level, with the paths of hero and friend drawn in.
  std::optional<Recording> recording;

  /// Shows a level as the player sees it, and not its whole world.
  bool showsStage = false;
  bool showsOutlines = false;

  /// In pixels, for each stage's worth that is shown.
  int width = 960;
  int height = 640;
};

/// Both throw for a scene that does not exist.
platform::Snapshot look(const pelko::Resources& resources, const LookOptions& options);

/// A JSON array of the scene's pictures as built, in drawing order.
std::string dump(const pelko::Resources& resources, const std::string& scene);

}  // namespace playtest
