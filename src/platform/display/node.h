#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/core/task.h"

namespace platform {

class Group;
class Painter;
struct Placement;

/// Anchors: the point of a node that its position places, as a share of its width and height.
inline constexpr Vec2 kTopLeft = {0, 0};
inline constexpr Vec2 kCentreLeft = {0, 0.5};
inline constexpr Vec2 kCentre = {0.5, 0.5};
inline constexpr Vec2 kCentreRight = {1, 0.5};
inline constexpr Vec2 kBottomLeft = {0, 1};
inline constexpr Vec2 kBottomCentre = {0.5, 1};

/// An object of the display list. It is made by `Group::add` and belongs to its group.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  /// The anchor's place in the parent group. The node turns and scales about it.
  float x = 0;
  float y = 0;
  float xScale = 1;
  float yScale = 1;
  float rotation = 0;
  float alpha = 1;
  Vec2 anchor = kCentre;
  bool isVisible = true;

  /// What collision listeners know the node by.
  std::string myName;

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 position);
  void setScale(float scale) { xScale = yScale = scale; }

  /// The size before scaling and turning.
  virtual Size size() const { return {}; }

  /// What the node covers in its own coordinates, whose origin is its anchor.
  virtual Rect localBounds() const;

  /// From the node's own coordinates to its parent's, and to the stage's.
  Transform transform() const { return Transform::of(position(), rotation, {xScale, yScale}); }
  Transform stageTransform() const;
  Rect stageBounds() const { return stageTransform().apply(localBounds()); }

  /// Whether it is on the stage, and neither it nor a group above it is hidden or transparent.
  bool isShown() const;

  Group* parent() const { return parent_; }
  bool isRemoved() const { return isRemoved_; }
  void toFront();

  /// Takes the node off the display for good, with its children, body, tweens and listeners.
  void remove();

  /// Makes the task end when the node is removed.
  Handle tie(Handle task);

  /// Called once a frame, for nodes that animate by themselves.
  virtual void advance() {}

  /// Draws the node in its own coordinates, which `placement` takes to the stage.
  virtual void paint(Painter& /*painter*/, const Placement& /*placement*/) const {}

 protected:
  virtual void onRemoved() {}

 private:
  friend class Group;

  Group* parent_ = nullptr;
  bool isRemoved_ = false;
  TaskSet tasks_;
};

/// A checked handle to a node. It is always safe to use: once the node has been removed, or if
/// there never was one, it tests false and whatever is done through it shows nowhere.
template <typename T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(std::shared_ptr<T> node) : node_(std::move(node)) {}

  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : node_(other.node_) {}

  explicit operator bool() const { return node_ && !node_->isRemoved(); }
  T* operator->() const { return &**this; }

  /// An empty handle leads to a spare of its type, removed and shown nowhere, and stays empty.
  T& operator*() const {
    if (node_) return *node_;
    thread_local const std::shared_ptr<T> spare = [] {
      auto node = std::make_shared<T>();
      node->remove();
      return node;
    }();
    return *spare;
  }

  /// The same node as a `Derived`; empty if it is something else.
  template <std::derived_from<T> Derived>
  Ref<Derived> as() const {
    return Ref<Derived>(std::dynamic_pointer_cast<Derived>(node_));
  }

  friend bool operator==(const Ref&, const Ref&) = default;

 private:
  template <typename>
  friend class Ref;

  std::shared_ptr<T> node_;
};

}  // namespace platform
