/*
 * Places a sleeper, the clip of their snores and the horns around them, then ties these to the
 * level's events. Halting and resuming play stops and resumes the snores, and the hero's contact
 * with a horn runs one handler that ends the level and wakes the sleeper.
 */
#include "objects/sleeper.h"

#include <string>
#include <utility>

namespace pelko {
namespace {

Ref<Clip> addSleepClip(const Ref<Group>& group, Vec2 at) {
  std::vector<std::string> frames = platform::numberedFrames("zz", 4, 9);
  // Three extra copies of one picture at the end make it last longer than the others.
  frames.insert(frames.end(), 3, "zz05.png");
  Ref<Clip> clip = group->add<Clip>(std::move(frames), Size{70, 70}, at);
  clip->play();
  return clip;
}

}  // namespace

Sleeper::Made Sleeper::operator()(LevelContext& level) const {
  const auto look = [this](const Ref<Group>& group) {
    return group->add<Image>(asleepImage, size);
  };
  const Placed placed = Prop(look, at).named(myName).withOutline(outline)(level);
  const Ref<Image> sleeper = placed.node.as<Image>();
  const Ref<Clip> sleepClip = addSleepClip(level.shop.layers.overObjectsGroup, sleepClipAt);
  level.shop.scope.on(level.play.halted, [sleepClip] { sleepClip->stop(); });
  level.shop.scope.on(level.play.resumed, [sleepClip] { sleepClip->resume(); });
  level.shop.audio.load(hornSound);

  for (const auto& [start, motion] : horns) {
    const Placed horn = Prop("corno", {30, 30}, start)
                            .named("corneta")
                            .withBody(kSensor)
                            .behindGround()
                            .moving(motion)(level);
    // The handler captures the level by reference but copies the image and sound names, so it does
    // not need this Sleeper afterwards.
    const auto wakeSleeper = [&level, horn, sleeper, sleepClip, awake = awakeImage,
                              sound = hornSound] {
      // The panel silences everything, so it must open before the horn sounds.
      if (!level.showResults(Outcome::lost)) return;
      level.shop.audio.play(sound);
      horn.switchOff();
      sleeper->file = awake;
      sleepClip->stopAtFrame(sleepClip->frameCount());
    };
    level.play.contacts.afterContact(horn.body, kHeroName, wakeSleeper);
  }
  return {placed, sleepClip};
}

}  // namespace pelko
