#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/stores.h"
#include "platform/storage/files.h"
#include "playtest/playthrough.h"
#include "playtest/project.h"
#include "support/printers.h"

namespace support {

/// The real game on its first launch, with eyes and ears.
class GameTest : public testing::Test, public playtest::Rig {
 protected:
  explicit GameTest(pelko::GameOptions options = {})
      : Rig(playtest::resources(), std::move(options)) {
    runtime().audio.started.connect(
        [this](const platform::Playing& sound) { heard_.push_back(sound.file); });
  }

  void enter(std::string_view scene) const {
    runtime().scenes.changeScene(scene);
    runUntilScene(scene);
  }

  const std::string& scene() const { return runtime().scenes.currentName(); }

  /// Takes one frame.
  void touch(pelko::TouchPhase phase, pelko::Vec2 point) const {
    runtime().post(phase, point);
    runtime().step();
  }

  void drag(pelko::Vec2 from, pelko::Vec2 to) const {
    touch(pelko::TouchPhase::began, from);
    touch(pelko::TouchPhase::moved, to);
    touch(pelko::TouchPhase::ended, to);
  }

  /// Runs until the condition holds, and returns how long that took.
  template <typename Condition>
  pelko::Duration timeUntil(Condition holds) const {
    platform::Frames frames{};
    for (; !holds() && frames < std::chrono::minutes(1); ++frames) runtime().step();
    EXPECT_TRUE(holds()) << "Waited for a minute in vain";
    return frames;
  }

  /// Where that picture is shown, in drawing order.
  std::vector<pelko::Vec2> placesOf(std::string_view file) const {
    std::vector<pelko::Vec2> places;
    for (const auto& image : all<pelko::Image>()) {
      if (image->file == file && image->isShown()) places.push_back(image->position());
    }
    return places;
  }

  bool shows(std::string_view file) const { return !placesOf(file).empty(); }

  bool reads(std::string_view text) const {
    return std::ranges::any_of(all<pelko::Text>(), [&](const auto& node) {
      return node->text == text && node->isShown();
    });
  }

  /// The sounds and tunes that have started since this was last asked.
  std::vector<std::string> heard() { return std::exchange(heard_, {}); }

  std::vector<std::string> tunes() const {
    std::vector<std::string> files;
    for (const platform::Playing& sound : runtime().audio.playing()) {
      if (sound.isStream) files.push_back(sound.file);
    }
    return files;
  }

  std::string fileContent(std::string_view name) const {
    return platform::readFile(documents() / name).value_or("no such file");
  }

  /// What the store holds on the disk.
  nlohmann::json saved(const std::string& store, const std::string& key) const {
    return nlohmann::json::parse(fileContent(store + ".json")).value(key, nlohmann::json());
  }

 private:
  std::vector<std::string> heard_;
};

/// Matches a time that has been rounded up to whole frames, once or twice.
MATCHER_P(IsAbout, time, "") {
  *result_listener << std::chrono::duration<double, std::milli>(arg).count() << " ms";
  return arg >= time - platform::Frames(1) && arg <= time + platform::Frames(2);
}

}  // namespace support
