/*
 * Keeps the tree of nodes that is measured, stepped and painted from the top down. The parent
 * pointer and the child list change together: insert takes a node out of its old group before it
 * sets the new one, and release undoes both.
 */
#include "platform/display/group.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/display/painter.h"

namespace platform {

void Group::insert(Ref<Node> node) {
  if (!node) return;
  if (isRemoved()) {
    node->remove();
    return;
  }
  // The parameter still holds the node, so it outlives its old group's reference.
  if (node->parent_) node->parent_->release(*node);
  node->parent_ = this;
  children_.push_back(std::move(node));
}

void Group::clear() {
  while (!children_.empty()) release(*children_.back())->remove();
}

Ref<Node> Group::release(Node& child) {
  // The search runs from the back, so clear and toFront on a top node find it at once.
  const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                  [&](const Ref<Node>& node) { return &*node == &child; });
  if (found == children_.rend()) return {};
  Ref<Node> released = std::move(*found);
  // The base of a reverse iterator lies one element further on, hence the step before it.
  children_.erase(std::next(found).base());
  child.parent_ = nullptr;
  return released;
}

void Group::forEachDescendant(const std::function<void(const Ref<Node>&)>& visit) const {
  for (const Ref<Node>& child : children_) {
    visit(child);
    if (const auto group = child.as<Group>()) group->forEachDescendant(visit);
  }
}

Rect Group::localBounds() const {
  // Starting from an empty rectangle instead would draw the origin into the bounds.
  std::optional<Rect> bounds;
  for (const Ref<Node>& child : children_) {
    const Rect covered = child->transform().apply(child->localBounds());
    bounds = bounds ? unite(*bounds, covered) : covered;
  }
  return bounds.value_or(Rect{});
}

void Group::advance() {
  for (const Ref<Node>& child : children_) child->advance();
}

void Group::paint(Painter& painter, const Placement& placement) const {
  for (const Ref<Node>& child : children_) {
    if (!child->isVisible || child->alpha <= 0) continue;
    child->paint(painter, {placement.transform * child->transform(),
                           placement.alpha * std::min(child->alpha, 1.0F)});
  }
}

}  // namespace platform
