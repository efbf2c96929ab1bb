#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scope.h"
#include "support/empty_stage.h"

namespace platform {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// An empty stage with a group to build in, and a record of what happened.
class StageTest : public testing::Test, public support::EmptyStage {
 protected:
  StageTest() { std::filesystem::create_directories(assets.root()); }

  /// Puts one of the game's own assets into this stage's folder.
  void borrow(const std::string& name) {
    std::filesystem::create_symlink(std::filesystem::path(PELKO_ASSETS_DIR) / name,
                                    assets.root() / name);
  }

  /// A callback that adds the word to `happened`.
  Callback note(const std::string& word) {
    return [this, word] { happened.push_back(word); };
  }

  std::vector<std::string> happened;
  Scope scope{runtime};
  Ref<Group> group = scope.addStageGroup();
};

}  // namespace platform
