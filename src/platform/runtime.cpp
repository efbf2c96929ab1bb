/*
 * Holds posted input in a queue and hands it out inside the next frame, ahead of timers,
 * listeners, tweens and physics.
 */
#include "platform/runtime.h"

#include <utility>

namespace platform {

Runtime::Runtime(RuntimeOptions options)
    : stageSize(options.stageSize),
      assets(options.assets),
      fonts(options.fonts),
      documents(std::move(options.documents)),
      device(std::move(options.device)),
      clock(options.startTime),
      random(options.seed),
      audio(clock, assets, options.speaker) {}

Runtime::~Runtime() {
  // Scenes end first, while the stage still holds their groups.
  scenes.clear();
  stage->remove();
}

void Runtime::post(TouchPhase phase, Vec2 position) {
  events_.emplace_back([this, phase, position] { touches.deliver(phase, position); });
}

void Runtime::post(SystemEvent event) {
  events_.emplace_back([this, event] { systemEvent.emit(event); });
}

void Runtime::post(KeyEvent event) {
  events_.emplace_back([this, event = std::move(event)] { keyEvent.emit(event); });
}

void Runtime::step() {
  clock.tick();
  // Before anything can start a clip, so that each is drawn on its first picture.
  stage->advance();

  // The queue is emptied before the first delivery, so an event that a listener posts waits for
  // the next frame and cannot disturb this loop.
  for (const Callback& deliver : std::exchange(events_, {})) deliver();
  timers.fireDue();
  enterFrame.emit();
  tweens.update();
  physicsStep.emit();
  audio.update();
}

}  // namespace platform
