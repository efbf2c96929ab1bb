#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime.h"
#include "platform/scope.h"

namespace platform {

/// The effect that a text names: "crossfade", or else none.
constexpr SceneEffect sceneEffectNamed(std::string_view name) {
  return name == "crossfade" ? SceneEffect::crossfade : SceneEffect::none;
}

/// Changes scene after a delay that it keeps itself. Of several changes that are asked for within
/// that time, the first counts.
class SceneChanger {
 public:
  explicit SceneChanger(Runtime& runtime) : scope_(runtime) {}

  void changeScene(std::string name, std::string_view effect, Duration delay) {
    if (pending_.isActive()) return;
    pending_ = scope_.after(delay, [this, name = std::move(name), how = sceneEffectNamed(effect)] {
      scope_.runtime().scenes.changeScene(name, how);
    });
  }

 private:
  Scope scope_;
  Handle pending_;
};

}  // namespace platform
