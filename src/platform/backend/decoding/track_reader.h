#pragma once

// Only the decoders' sources include this.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <filesystem>

#include "platform/backend/decoding/media_file.h"
#include "platform/core/owned.h"
#include "platform/time/clock.h"

namespace platform {

using MediaFrame = Owned<AVFrame, av_frame_free>;

/// Decodes the pictures or the sound of a media file, frame by frame.
class TrackReader {
 public:
  /// A file without such a track is logged, and reads as one that has ended.
  TrackReader(const std::filesystem::path& file, AVMediaType type);

  /// Null at the end. Damaged stretches are skipped.
  MediaFrame next();

  /// Goes to the last point at or before the time from which the track can be decoded.
  void seek(Duration time);

  /// When the frame is due, in seconds from the track's start.
  double secondsOf(const AVFrame& frame) const;

 private:
  bool open(const std::filesystem::path& file, AVMediaType type);
  void feed();
  std::int64_t startTimestamp() const;

  MediaFile file_;
  Owned<AVCodecContext, avcodec_free_context> codec_;
  const AVStream* track_ = nullptr;
};

}  // namespace platform
