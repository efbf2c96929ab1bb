#include "engine/contacts.h"

#include <utility>

namespace pelko {
namespace {

/// What a contact sets off waits this long, which is until just before the next physics step.
constexpr Duration kAfterContact = 1ms;

}  // namespace

void Contacts::onContact(const Body& body, std::string_view name, Callback action) {
  scope_.onCollision(body, [name, action = std::move(action)](const Collision& collision) {
    if (collision.phase == ContactPhase::began && collision.other.myName == name) action();
  });
}

void Contacts::afterContact(const Body& body, std::string_view name, Callback action) {
  onContact(body, name, [this, action = std::move(action)] { defer(action); });
}

void Contacts::defer(Callback action) {
  waiting_.push_back(std::move(action));
  scope_.after(kAfterContact, [this] { settle(); });
}

void Contacts::settle() {
  for (const Callback& action : std::exchange(waiting_, {})) action();
}

}  // namespace pelko
