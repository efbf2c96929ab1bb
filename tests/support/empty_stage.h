#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/backend/host.h"
#include "platform/display/text.h"
#include "platform/runtime.h"
#include "platform/storage/scratch_directory.h"
#include "support/printers.h"

namespace support {

/// What the action prints on the console.
inline std::string consoleOf(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

/// A runtime with nothing on its stage. It has the game's bold face, and folders of its own for
/// assets and documents.
class EmptyStage {
 public:
  explicit EmptyStage(bool isSimulator = false)
      : runtime(
            {.stageSize = {480, 320},
             .assets = assets,
             .fonts = fonts,
             .documents = scratch.path() / "documents",
             .device = {.isSimulator = isSimulator,
                        .linkOpener = [this](const std::string& url) { opened.push_back(url); }}}) {
  }

  /// Puts one of the game's own assets into this stage's folder.
  void borrow(const std::string& name) const {
    std::filesystem::create_directories(assets.root());
    std::filesystem::copy_file(platform::assetsFolder() / name, assets.root() / name);
  }

  void run(platform::Duration time) {
    for (auto left = std::chrono::ceil<platform::Frames>(time).count(); left > 0; --left) {
      runtime.step();
    }
  }

  /// One frame for the press and one for the release.
  void drag(platform::Vec2 from, platform::Vec2 to) {
    touch(platform::TouchPhase::began, from);
    touch(platform::TouchPhase::ended, to);
  }

  void tap(platform::Vec2 point) { drag(point, point); }

  void touch(platform::TouchPhase phase, platform::Vec2 point) {
    runtime.post(phase, point);
    runtime.step();
  }

  /// Every text on the stage, in drawing order.
  std::vector<platform::Ref<platform::Text>> texts() const {
    std::vector<platform::Ref<platform::Text>> found;
    runtime.stage->forEachDescendant([&](const platform::Ref<platform::Node>& node) {
      if (const auto text = node.as<platform::Text>()) found.push_back(text);
    });
    return found;
  }

  platform::ScratchDirectory scratch;
  platform::AssetFolder assets{scratch.path() / "assets"};
  platform::Fonts fonts{{{std::string(platform::kSystemFontBold),
                          platform::assetsFolder() / "fonts" / "DejaVuSans-Bold.ttf"}}};

  /// The links that were handed to the browser.
  std::vector<std::string> opened;
  platform::Runtime runtime;
};

}  // namespace support
