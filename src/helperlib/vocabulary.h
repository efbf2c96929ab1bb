#pragma once

#include <chrono>

#include "platform/runtime.h"

// The words of the platform that the whole library speaks.
namespace helper {

using namespace std::chrono_literals;

using platform::Callback;
using platform::Duration;
using platform::Easing;
using platform::Group;
using platform::Node;
using platform::Ref;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::Vec2;

/// A display object that remembers the group that it was made for; empty for the stage.
template <typename T>
class Grouped : public T {
 public:
  using T::T;

  Ref<Group> group;
};

}  // namespace helper
