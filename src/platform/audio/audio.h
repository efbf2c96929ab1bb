#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/core/signal.h"
#include "platform/media/asset_folder.h"
#include "platform/time/clock.h"

namespace platform {

/// A short sound held in memory. When its last copy goes it is freed, and falls silent by the next
/// frame. An empty one plays nothing.
class Sound {
 public:
  explicit operator bool() const { return loaded_ != nullptr; }

 private:
  friend class Audio;

  struct Loaded {
    std::string file;
    std::shared_ptr<const Samples> samples;
  };

  std::shared_ptr<const Loaded> loaded_;
};

/// What a channel is playing.
struct Playing {
  int channel = 0;
  std::string file;
  Playback playback;
  bool isStream = false;
};

/// The audio channels. They run on game time, so they behave alike with and without a speaker.
class Audio {
 public:
  Audio(const Clock& clock, const AssetFolder& assets, Speaker* speaker)
      : clock_(clock), assets_(assets), speaker_(speaker) {}
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio() { stopAll(); }

  /// Emitted for every sound and stream that starts.
  Signal<const Playing&> started;

  /// Empty if the file is missing or is no sound.
  Sound loadSound(std::string_view file) const;

  /// Both play on the given channel, or else on a free one, and return it. Nothing starts if that
  /// channel is busy or none is free. A stream goes on until it ends or is stopped.
  std::optional<int> play(const Sound& sound, Playback playback = {},
                          std::optional<int> channel = {});
  std::optional<int> stream(std::string_view file, Playback playback = {},
                            std::optional<int> channel = {});

  std::optional<int> findFreeChannel() const;
  void stop(int channel);
  void stopAll();

  /// Stops the sound wherever it plays, so that the next `play` starts it over and not on top.
  void rewind(const Sound& sound);

  std::vector<Playing> playing() const;

  /// Frees the channels whose sound has ended or has been freed. Called once a frame.
  void update();

 private:
  struct Channel {
    Playing playing;
    Duration endTime;
    std::weak_ptr<const Sound::Loaded> sound;
  };

  bool isFree(int channel) const;
  std::optional<int> occupy(Playing playing, std::optional<int> channel, const Sound& sound);

  const Clock& clock_;
  const AssetFolder& assets_;
  Speaker* speaker_;
  std::vector<Channel> busy_;
};

}  // namespace platform
