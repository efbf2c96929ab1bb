#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/device.h"
#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "platform/display/fonts.h"
#include "platform/display/group.h"
#include "platform/input/keyboard.h"
#include "platform/input/touches.h"
#include "platform/media/asset_folder.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "platform/time/timers.h"
#include "platform/time/tweens.h"

namespace platform {

enum class SystemEvent { applicationSuspend, applicationResume, applicationExit };

/// All that a run takes from outside. What is given by reference must outlive the runtime.
struct RuntimeOptions {
  Size stageSize;
  const AssetFolder& assets;
  const Fonts& fonts;

  /// Where stores and files are kept.
  std::filesystem::path documents;
  Device device;
  std::uint32_t seed = 0;
  Duration startTime{};

  /// Without one, the game runs silently.
  Speaker* speaker = nullptr;
};

/// The services of one running application and the order of its frame. It needs no window: the
/// same input on the same frames gives the same game, as fast as `step` is called.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();

  const Size stageSize;
  const AssetFolder& assets;
  const Fonts& fonts;
  const std::filesystem::path documents;
  const Device device;

  Clock clock;
  Random random;
  Timers timers{clock};
  Tweens tweens{clock};
  Touches touches;
  Audio audio;

  Signal<SystemEvent> systemEvent;
  Signal<const KeyEvent&> keyEvent;
  Signal<> enterFrame;
  Signal<> physicsStep;

  /// The root of the display list. Its first child holds the scenes' root groups.
  const Ref<Group> stage{std::make_shared<Group>()};
  SceneManager scenes{*this};

  /// The text field or dialog for which key events are meant.
  Ref<Node> keyFocus;

  /// In bytes. Whoever draws the stage keeps it up to date.
  std::size_t textureMemoryUsed = 0;

  Rect stageBounds() const { return {0, 0, stageSize.width, stageSize.height}; }

  /// Queues an event for the start of the next frame. A touch is in stage coordinates.
  void post(TouchPhase phase, Vec2 position);
  void post(SystemEvent event);
  void post(KeyEvent event);

  /// Runs one frame: queued events, due timers, per-frame listeners, tweens, then the physics step
  /// and its contacts.
  void step();

  /// Asks whoever calls `step` to stop.
  void quit() { hasQuit_ = true; }
  bool hasQuit() const { return hasQuit_; }

 private:
  std::vector<Callback> events_;
  bool hasQuit_ = false;
};

}  // namespace platform
