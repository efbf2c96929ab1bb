/*
 * Routes one finger's events to the listeners on nodes. deliver keeps start_ set from the first
 * touch to the lift, which is how it tells a valid phase from a stray one. offerToNodes then
 * gathers the targets, sorts them and offers the event until one handles it.
 */
#include "platform/input/touches.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/display/group.h"

namespace platform {
namespace {

/// The node's index in each group from the stage down. What is drawn later compares greater.
std::vector<std::ptrdiff_t> drawingOrder(const Node& node) {
  if (!node.parent()) return {};
  const auto& siblings = node.parent()->children();
  auto order = drawingOrder(*node.parent());
  order.push_back(std::ranges::find(siblings, &node, &Ref<Node>::operator->) - siblings.begin());
  return order;
}

}  // namespace

Handle Touches::listen(const Ref<Node>& node, TouchListener listener) {
  return node->tie(targets_.add({{}, node, std::move(listener)}));
}

void Touches::deliver(TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::began && !start_) {
    start_ = position;
    releaseUnheardFocus();
  } else if (phase == TouchPhase::began || !start_) {
    return;
  }
  const TouchEvent event = {phase, position, *start_};
  if (event.isLifted()) start_.reset();
  if (!offerToNodes(event)) unhandled.emit(event);
}

void Touches::releaseUnheardFocus() {
  bool isHeard = false;
  targets_.forEach([&](const Target& target) { isHeard = isHeard || target.node == focus_; });
  if (!isHeard) releaseFocus();
}

bool Touches::offerToNodes(const TouchEvent& event) {
  std::vector<Target*> reached;
  targets_.forEach([&](Target& target) {
    const Node& node = *target.node;
    if (focus_ ? target.node == focus_
               : node.isShown() && node.stageBounds().contains(event.position)) {
      reached.push_back(&target);
    }
  });
  // Paths compare number by number, and a longer one beats its own beginning: {0, 2, 1} comes
  // before {0, 2}, so a child is asked before its parent.
  std::stable_sort(reached.begin(), reached.end(), [](const Target* a, const Target* b) {
    return drawingOrder(*a->node) > drawingOrder(*b->node);
  });
  // isActive is read just before each call, since a listener earlier in the round may have ended a
  // later one.
  return std::ranges::any_of(
      reached, [&](const Target* target) { return target->isActive && target->listener(event); });
}

}  // namespace platform
