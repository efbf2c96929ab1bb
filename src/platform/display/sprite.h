#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/frame_steps.h"
#include "platform/display/image.h"
#include "platform/media/asset_folder.h"
#include "platform/time/clock.h"

namespace platform {

/// One picture that holds many frames.
struct SpriteSheet {
  std::string file;

  /// In pixels of the plain file.
  std::vector<Rect> frames;
};

/// The frames that the asset `<name>.json` lists, as
/// `{"frames": [{"x": 0, "y": 0, "width": 32, "height": 32}, ...]}`.
/// A file that is missing or malformed is logged and gives none.
std::vector<Rect> getSpriteSheetData(const AssetFolder& assets, std::string_view name);

/// A named run of a sprite's frames, which are numbered from 1.
struct SpriteSequence {
  std::string name;
  int startFrame = 1;
  int endFrame = 1;

  /// For one pass. Without a time, each frame lasts one frame of the game.
  Duration time{};

  /// How many passes are played before the sprite stays on the last frame; 0 for endless.
  int loops = 0;
};

/// An image that shows frames of a sheet, each at its natural size.
class Sprite : public Image {
 public:
  Sprite() = default;

  /// Its frame set is the first `frameCount` frames of the sheet. It is made standing on the first.
  Sprite(SpriteSheet sheet, int frameCount);

  /// Replaces a sequence of the same name.
  void addSequence(SpriteSequence sequence);

  /// Stops on the first frame of that sequence. An unknown name changes nothing.
  void prepare(std::string_view name);

  /// Plays the prepared sequence from its start.
  void play();

  bool isPlaying() const { return steps_.isPlaying(); }
  int currentFrame() const { return frames_.empty() ? 0 : steps_.frame(); }

  void advance() override;

 private:
  int clampToSet(int frame) const;
  void show();

  std::vector<Rect> frames_;
  FrameSteps steps_;
  std::vector<SpriteSequence> sequences_;
  SpriteSequence prepared_;

  /// Since the prepared sequence was started.
  Duration elapsed_{};
};

}  // namespace platform
