/*
 * Places a node relative to its groups and ends its life. Questions about the stage climb the
 * parent pointers, while removal runs the other way, through onRemoved to the children.
 */
#include "platform/display/node.h"

#include "platform/display/group.h"

namespace platform {

void Node::moveTo(Vec2 position) {
  x = position.x;
  y = position.y;
}

Rect Node::localBounds() const {
  const auto [width, height] = size();
  // A 100 by 40 node with a centred anchor covers -50, -20 to 50, 20.
  return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
}

Transform Node::stageTransform() const {
  return parent_ ? parent_->stageTransform() * transform() : transform();
}

bool Node::isShown() const {
  return !isRemoved_ && isVisible && alpha > 0 && (!parent_ || parent_->isShown());
}

void Node::toFront() {
  if (Group* group = parent_) group->insert(group->release(*this));
}

void Node::remove() {
  if (isRemoved_) return;
  // Set first, so that a nested call to remove returns at once.
  isRemoved_ = true;
  tasks_.cancelAll();
  onRemoved();
  // This comes last: the group may hold the only reference to this node.
  if (parent_) parent_->release(*this);
}

Handle Node::tie(Handle task) {
  if (isRemoved_) task.cancel();
  return tasks_.add(std::move(task));
}

}  // namespace platform
