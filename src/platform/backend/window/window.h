#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/drawing/bitmap.h"
#include "platform/backend/sound/sound_card.h"
#include "platform/display/image_suffix.h"
#include "platform/runtime.h"

namespace platform {

struct WindowOptions {
  std::string title;

  /// The name of a picture in the assets folder.
  std::string icon;

  /// At first; the user may resize the window.
  PixelSize size;
  ImageSuffixes imageSuffixes;

  /// How many times faster than the wall clock the game runs. Tests hurry through films with it.
  double clockRate = 1;
};

/// Shows the sentence to the player in a box of its own, and waits until they close it. Where the
/// desktop offers no such box, one is drawn in that font. Does nothing where no display can be
/// opened.
void showMessage(const std::string& title, const std::string& sentence,
                 const std::filesystem::path& font);

/// The program's one window. The stage is stretched to fill it.
class Window {
 public:
  /// Throws if there is no display. The assets and fonts must outlive the window.
  Window(const AssetFolder& assets, const Fonts& fonts, const WindowOptions& options);
  ~Window();

  /// Steps and draws the runtime in real time, until it quits or the window is closed. While the
  /// window is minimised, time and sound stand still.
  void run(Runtime& runtime, const SoundCard& soundCard);

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
