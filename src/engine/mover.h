#pragma once

#include <vector>

#include "app/vocabulary.h"

namespace pelko {

enum class Axis { x, y };

/// A motion back and forth, in points a frame. It starts by increasing, and turns only once it is
/// past a bound.
struct Shuttle {
  Axis axis;
  float lower;
  float upper;
  float increasingStep;
  float decreasingStep;
};

constexpr Shuttle shuttleX(float lower, float upper, float step) {
  return {Axis::x, lower, upper, step, -step};
}

constexpr Shuttle shuttleY(float lower, float upper, float step) {
  return {Axis::y, lower, upper, step, -step};
}

/// Moves a level's objects a step every frame, whatever the state of play.
class Mover {
 public:
  /// In degrees a frame, clockwise.
  void turn(const Ref<Node>& node, float step) { turns_.push_back({node, step}); }

  void shuttle(const Ref<Node>& node, const Shuttle& motion) {
    shuttles_.push_back({node, motion, motion.increasingStep});
  }

  void animate();

 private:
  struct Turning {
    Ref<Node> node;
    float step;
  };

  struct Shuttling {
    Ref<Node> node;
    Shuttle motion;
    float step;
  };

  std::vector<Turning> turns_;
  std::vector<Shuttling> shuttles_;
};

}  // namespace pelko
