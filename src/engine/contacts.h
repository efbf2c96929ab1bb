#pragma once

#include <string_view>
#include <vector>

#include "app/vocabulary.h"

namespace pelko {

/// What the contacts of a level set off. A contact is reported in the middle of a physics step,
/// when a body may not yet be switched off nor a joint removed, so whatever changes the world waits
/// here until just before the next step.
class Contacts {
 public:
  explicit Contacts(Scope& scope) : scope_(scope) {}

  /// Both act whenever a body of that name comes to touch this one: at once, or just before the
  /// next step.
  void onContact(const Body& body, std::string_view name, Callback action);
  void afterContact(const Body& body, std::string_view name, Callback action);

  /// Leaves the action waiting until just before the next step.
  void defer(Callback action);

  /// Does now what is left waiting. A frame delivers input before its timers, so whoever answers
  /// the player calls this first, or a tap would not see a piece just reached.
  void settle();

 private:
  Scope& scope_;
  std::vector<Callback> waiting_;
};

}  // namespace pelko
