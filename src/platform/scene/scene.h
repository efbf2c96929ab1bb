#pragma once

#include "platform/display/group.h"
#include "platform/scope.h"

namespace platform {

/// One visit to a screen. The constructor builds it, and all that it started through its scope
/// ends with it.
class Scene {
 public:
  explicit Scene(Runtime& runtime);
  virtual ~Scene() = default;

  /// The root group, which takes part in a cross-fade. What a scene puts directly on the stage is
  /// drawn above every scene's root group and is not faded.
  const Ref<Group>& view() const { return view_; }

  /// Called when the scene is left, after the next one has been built, for what ownership does not
  /// undo by itself.
  virtual void clean() {}

 protected:
  Scope& scope() { return scope_; }

 private:
  Scope scope_;
  Ref<Group> view_;
};

}  // namespace platform
