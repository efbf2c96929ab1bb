/*
 * Connects listeners to touches and to the world's collisions. A pair of names is watched from the
 * moment of the call, while a listener for one object is checked by its event name first and
 * attached only after kListenerDelay. What is registered or timed goes through the library's
 * scope.
 */
#include <utility>

#include "helperlib/library.h"
#include "platform/core/log.h"

namespace helper {

using platform::Collision;

void Library::checkCollision(const CollisionParams& params) {
  onHelperCollision = [params](const Collision& collision) {
    if (collision.phase == platform::ContactPhase::began &&
        collision.self.myName == params.target && collision.other.myName == params.other &&
        params.func) {
      params.func();
    }
    return true;
  };
  scope_.on(world_.collisions, onHelperCollision);
}

// The set holds whole messages, so each pairing of event and listener kind is logged once: a
// second "tap" for a touch listener is dropped silently.
bool Library::hears(std::string_view eventName, std::string_view listenerKind) {
  if (eventName == listenerKind) return true;
  const std::string line = fmt::format(
      "No \"{}\" events reach a {} listener, which is dropped. Objects send \"touch\" and "
      "\"collision\" events.",
      eventName, listenerKind);
  if (droppedListeners_.insert(line).second) platform::log("{}", line);
  return false;
}

void Library::addDelayedListener(const Ref<Node>& object, std::string_view eventName,
                                 platform::TouchListener listener) {
  if (!hears(eventName, "touch")) return;
  scope_.after(kListenerDelay, [this, object, listener = std::move(listener)] {
    scope_.onTouch(object, listener);
  });
}

void Library::addDelayedListener(const Ref<Node>& object, std::string_view eventName,
                                 platform::CollisionListener listener) {
  if (!hears(eventName, "collision")) return;
  // The listener finds its own object in self. If the object is the contact's other side, the two
  // are swapped before the call. Objects are told apart by address, since names may repeat.
  const auto onContact = [object, listener = std::move(listener)](const Collision& collision) {
    const Node* node = &*object;
    if (&collision.self == node) listener(collision);
    if (&collision.other == node) listener({collision.phase, collision.other, collision.self});
  };
  scope_.after(kListenerDelay,
               [this, object, onContact] { object->tie(scope_.on(world_.collisions, onContact)); });
}

}  // namespace helper
