#pragma once

#include <string>

#include "helperlib/vocabulary.h"

namespace helper {

/// How long `addDelayedListener` waits.
inline constexpr auto kListenerDelay = 600ms;

struct CollisionParams {
  /// The `myName` of the contact's first object and of its second. The order counts.
  std::string target;
  std::string other;
  Callback func;
};

}  // namespace helper
