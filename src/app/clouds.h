#pragma once

#include <array>

#include "app/vocabulary.h"
#include "platform/core/random.h"

namespace pelko {

/// The heights between which a cloud strip's centre is drawn at random, both included.
struct CloudHeight {
  int least = 160;
  int most = 230;
};

using CloudRule = std::array<CloudHeight, 4>;

constexpr CloudRule cloudsBetween(int least, int most) {
  return {{{least, most}, {least, most}, {least, most}, {least, most}}};
}

constexpr CloudRule cloudsAt(int y) {
  return cloudsBetween(y, y);
}

constexpr CloudRule cloudsAt(int first, int second, int third, int fourth) {
  return {{{first, first}, {second, second}, {third, third}, {fourth, fourth}}};
}

/// Four strips side by side that drift to the left as one endless band.
class Clouds {
 public:
  Clouds(const Ref<Group>& group, platform::Random& random, const CloudRule& rule = {});

  /// One frame's worth.
  void drift() const;

 private:
  std::array<Ref<Image>, 4> strips_;
};

}  // namespace pelko
