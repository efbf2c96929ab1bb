#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "helperlib/animated_button.h"
#include "helperlib/dialogs.h"
#include "helperlib/effects.h"
#include "helperlib/factories.h"
#include "helperlib/ftp_connection.h"
#include "helperlib/listeners.h"
#include "helperlib/motion.h"
#include "helperlib/spawner.h"
#include "helperlib/swipe.h"
#include "platform/physics/world.h"
#include "platform/scene/scene_changer.h"

namespace helper {

/// Tells how long the program has been running.
using Stopwatch = std::function<std::chrono::milliseconds()>;

/// How deeply `saveTable` and `readTable` let lists and records nest: `[[1]]` nests 2 deep. A
/// table much deeper would overflow the stack on its way into a file.
inline constexpr std::size_t kDeepestTable = 256;

/// Counts from now by the wall clock. On game time a frame-rate meter could only ever show 30.
Stopwatch startStopwatch();

/// The general helper library: independent operations over the platform's services. Making one
/// shows nothing and starts nothing. The timers, tweens and listeners that its operations start
/// end with it; the display objects that they make belong to their groups.
class Library {
 public:
  /// The runtime and the world must outlive the library.
  Library(platform::Runtime& runtime, platform::PhysicsWorld& world,
          Stopwatch runningTime = startStopwatch());

  /// Whether a button changes scene through the scene manager, or through the scene changer.
  bool usesSceneManager = true;

  // Swipes.

  /// Give it every touch event of the object. It always reports the event as handled.
  bool getSwipe(SwipeTarget& object, const TouchEvent& event);

  /// The latest touch that `getSwipe` followed, on whichever object.
  std::optional<float> startXPos, startYPos;
  std::optional<float> prevXPos, prevYPos;
  std::optional<float> dragXDistance, dragYDistance;

  // Effects and motion.

  /// Sets the target's anchor and stops its tweens, then starts the effect or logs that there is
  /// none of that name.
  void applyEffect(const EffectParams& params);

  /// Both start one tween and return its target.
  Ref<Node> moveObjectTo(const MoveParams& params);
  Ref<Node> rotateToAngle(const RotateParams& params);

  // Dialogs.

  /// Removing the dialog that it returns closes it without running an action.
  Ref<Node> newAlert(const AlertParams& params);

  /// A `Grouped<platform::TextField>`, or in the simulator a `Grouped<platform::Rectangle>`.
  Ref<Node> newTextField(const TextFieldParams& params);

  // Listeners.

  /// Runs `func` whenever a contact begins between the two names. Each call adds a listener.
  void checkCollision(const CollisionParams& params);

  /// The listener of the latest `checkCollision`; empty before the first.
  std::function<bool(const platform::Collision&)> onHelperCollision;

  /// Adds the listener 600 ms from now. An object sends "touch" and "collision" events; a listener
  /// under any other name would never be called, so it is dropped, with a line on the console the
  /// first time.
  void addDelayedListener(const Ref<Node>& object, std::string_view eventName,
                          platform::TouchListener listener);
  void addDelayedListener(const Ref<Node>& object, std::string_view eventName,
                          platform::CollisionListener listener);

  /// Keeps a meter of the frame rate and the texture memory on top of the stage.
  void showFps();

  // Files of the documents directory. A name that leads out of it counts as a file that is missing
  // and cannot be written. A file is replaced whole or not at all.

  bool doesFileExist(std::string_view fileName) const;

  /// Whether it has deleted the file.
  bool removeFile(std::string_view fileName) const;

  /// A number is written with at most 14 significant digits.
  void saveValue(std::string_view fileName, std::string_view value) const;
  void saveValue(std::string_view fileName, double value) const;

  /// "1" if the file cannot be read. A missing one is created, holding that.
  std::string loadValue(std::string_view fileName) const;

  /// Writes nothing if the table nests deeper than `kDeepestTable`.
  void saveTable(std::string_view fileName, const nlohmann::json& table) const;

  /// Absent if the file cannot be read, is not JSON, or nests deeper than `kDeepestTable`.
  std::optional<nlohmann::json> readTable(
      std::string_view fileName,
      const std::optional<std::filesystem::path>& baseDirectory = {}) const;

  // The network.

  FtpConnection newFtpConnection(const FtpParams& params) const;
  void goToAppRating(std::string_view appId) const;
  void goToUrl(const std::string& url) const;

  /// Whether a request gets a response, of any status. It blocks for up to ten seconds.
  bool checkNetworkConnection(std::string_view url = settings::kNetworkCheckLink) const;

  // Display objects.

  /// The button answers touches from 600 ms on.
  Ref<AnimatedButton> newButton(const ButtonParams& params);

  /// At the picture's natural size, and at the size given.
  Ref<Grouped<platform::Image>> newImage(const ImageParams& params);
  Ref<Grouped<platform::Image>> newImageRect(const ImageParams& params);

  /// At the first picture's natural size, and at the size given. Neither is started.
  Ref<Grouped<platform::Clip>> newClip(const ClipParams& params);
  Ref<Grouped<platform::Clip>> newRetinaClip(const ClipParams& params);

  /// Plays at once.
  Ref<Grouped<platform::Sprite>> newSprite(const SpriteParams& params);

  /// Plays a new sequence on the sprite of the latest `newSprite`; empty before the first.
  std::function<void(const platform::SpriteSequence&)> changeAnim;

  Ref<Grouped<platform::Text>> newText(const TextParams& params);
  Ref<Grouped<platform::Rectangle>> newRect(const RectParams& params);
  Ref<Grouped<platform::Rectangle>> newRoundedRect(const RectParams& params);
  Ref<Grouped<platform::Circle>> newCircle(const CircleParams& params);
  Ref<Grouped<platform::Line>> newLine(const LineParams& params);

  /// `spawnRecordOf` reads what the object has recorded.
  Ref<Node> spawnObject(const SpawnParams& params);

  /// Despite its name it removes one object a call: the list's last.
  SpawnRemoval removeAllSpawnedObjects(SpawnList list);

 private:
  bool onButtonTouch(const Ref<AnimatedButton>& button, const TouchEvent& event);
  void onButtonRelease(AnimatedButton& button);
  void playButtonSound(const AnimatedButton& button, SoundOn moment);
  bool hears(std::string_view eventName, std::string_view listenerKind);

  platform::Runtime& runtime_;
  platform::PhysicsWorld& world_;
  Stopwatch runningTime_;
  platform::SceneChanger scene_;

  /// What `addDelayedListener` has said that it drops, so that it says each once.
  std::set<std::string, std::less<>> droppedListeners_;

  /// Kept so that it rings out when its button goes with the scene.
  platform::Sound lastButtonSound_;
  platform::Scope scope_;
};

}  // namespace helper
