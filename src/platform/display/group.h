#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/node.h"

namespace platform {

/// Holds nodes and draws them in order, the last on top. Its anchor has no effect: its children
/// are placed from its position.
class Group : public Node {
 public:
  ~Group() override { clear(); }

  /// Makes a node on top of the others.
  template <std::derived_from<Node> T, typename... Args>
  Ref<T> add(Args&&... args) {
    Ref<T> node(std::make_shared<T>(std::forward<Args>(args)...));
    insert(node);
    return node;
  }

  /// Takes a node from wherever it is and puts it on top of the others.
  void insert(Ref<Node> node);

  /// Removes every child, the last first.
  void clear();

  const std::vector<Ref<Node>>& children() const { return children_; }

  /// Visits every node below this group in drawing order. The visitor must not change the tree.
  void forEachDescendant(const std::function<void(const Ref<Node>&)>& visit) const;

  Size size() const override { return localBounds().size(); }
  Rect localBounds() const override;
  void advance() override;
  void paint(Painter& painter, const Placement& placement) const override;

 private:
  friend class Node;

  void onRemoved() override { clear(); }
  Ref<Node> release(Node& child);

  std::vector<Ref<Node>> children_;
};

}  // namespace platform
