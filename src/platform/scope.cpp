/*
 * Starts work in the runtime's services and files each handle in one task set, which cancels it at
 * the end.
 */
#include "platform/scope.h"

#include "platform/runtime.h"

namespace platform {

Scope::~Scope() {
  // Runs before the members are destroyed, so the groups leave first and the task set then cancels
  // what remains.
  for (const Ref<Group>& group : groups_) group->remove();
}

Handle Scope::every(Duration interval, int count, Callback callback) {
  return tasks_.add(runtime_.timers.start(interval, count, std::move(callback)));
}

Handle Scope::tween(const Ref<Node>& target, Tween tween) {
  return tasks_.add(runtime_.tweens.start(target, std::move(tween)));
}

Handle Scope::onTouch(const Ref<Node>& node, TouchListener listener) {
  return tasks_.add(runtime_.touches.listen(node, std::move(listener)));
}

Handle Scope::onCollision(const Body& body, CollisionListener listener) {
  return tasks_.add(body.listen(std::move(listener)));
}

Ref<Group> Scope::addGroup(const Ref<Group>& parent) {
  // Drops emptied references, so that a long-lived scope's list does not grow with them.
  std::erase_if(groups_, [](const Ref<Group>& group) { return !group; });
  return groups_.emplace_back(parent->add<Group>());
}

Ref<Group> Scope::addStageGroup() {
  return addGroup(runtime_.stage);
}

}  // namespace platform
