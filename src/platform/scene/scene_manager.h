#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/scene.h"
#include "platform/scope.h"

namespace platform {

enum class SceneEffect { none, crossfade };

/// Builds the scene of that name, or returns null if there is none.
using SceneFactory = std::function<std::unique_ptr<Scene>(std::string_view name)>;

/// Moves between scenes by name. It builds the next scene at once and finishes the old one later,
/// from a timer, so a scene may ask for a change from any of its callbacks.
class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);

  void setFactory(SceneFactory factory) { factory_ = std::move(factory); }

  /// Ignored while a change is under way, and if it names the current scene in any letter case.
  void changeScene(std::string_view name, SceneEffect effect = SceneEffect::none);

  /// Drops every scene at once. Whoever lends the scenes anything calls this before it goes.
  void clear();

  bool isChanging() const { return finishTimer_.isActive(); }

  /// The scene that the last finished change led to.
  Scene* current() const { return current_.scene.get(); }
  const std::string& currentName() const { return current_.name; }

 private:
  friend class Scene;

  struct Visit {
    std::string name;
    std::unique_ptr<Scene> scene;

    /// Holds the scene's root group, which is the scene's own to scroll.
    Ref<Group> layer;
  };

  void finishChange();

  Scope scope_;
  Ref<Group> view_;
  SceneFactory factory_;
  Visit current_;
  Visit next_;
  Handle finishTimer_;
};

}  // namespace platform
