#include "platform/backend/decoding/media_file.h"

#include <mutex>

#include "platform/media/playing_time.h"

namespace platform {

MediaFile openMedia(const std::filesystem::path& file) {
  // Whoever cannot use a file says so in one line of their own.
  static std::once_flag silenced;
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

  AVFormatContext* format = avformat_alloc_context();
  if (!format) return nullptr;
  // Searching plain samples for some hidden codec would take far longer than decoding them.
  format->max_probe_packets = 1;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return nullptr;
  MediaFile media(format);
  if (avformat_find_stream_info(format, nullptr) < 0) return nullptr;
  return media;
}

std::optional<Duration> probePlayingTime(const std::filesystem::path& file) {
  const MediaFile media = openMedia(file);
  if (!media || media->duration <= 0) return std::nullopt;
  return std::chrono::ceil<Duration>(std::chrono::microseconds(media->duration));
}

}  // namespace platform
