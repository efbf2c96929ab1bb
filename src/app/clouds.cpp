/*
 * Lays four stage-wide pictures edge to edge and moves them left by half a point per call, sending
 * any that has left the stage to the end of the row.
 */
#include "app/clouds.h"

#include "app/config.h"

namespace pelko {

Clouds::Clouds(const Ref<Group>& group, platform::Random& random, const CloudRule& rule) {
  for (std::size_t i = 0; i < strips_.size(); ++i) {
    const Vec2 centre = {kStageCentre.x + i * kStageSize.width,
                         static_cast<float>(random.between(rule[i].least, rule[i].most))};
    strips_[i] =
        group->add<Image>(i % 2 == 0 ? "clouds-left.png" : "clouds-right.png", kStageSize, centre);
  }
}

void Clouds::drift() const {
  for (const Ref<Image>& strip : strips_) {
    strip->x -= 0.5F;
    // At -240 a strip has just left the stage; adding 4 * 480 puts it at 1680, one width beyond
    // the strip at 1200.
    if (strip->x <= -kStageCentre.x) strip->x += strips_.size() * kStageSize.width;
  }
}

}  // namespace pelko
