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

  /// A callback that adds the word to `happened`.
  auto note(const std::string& word) {
    return [this, word] { happened.push_back(word); };
  }

  std::vector<std::string> happened;
  Scope scope{runtime};
  Ref<Group> group = scope.addStageGroup();
};

}  // namespace platform
