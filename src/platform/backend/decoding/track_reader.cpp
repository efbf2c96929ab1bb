/*
 * Opens the best track of one type in a media file and feeds its packets to a decoder until frames
 * come out. A null `codec_` marks a track that could not be opened, which then reads as ended and
 * ignores seeks. Times count from the track's own start.
 */
#include "platform/backend/decoding/track_reader.h"

#include "platform/core/log.h"

namespace platform {

TrackReader::TrackReader(const std::filesystem::path& file, AVMediaType type) {
  if (open(file, type)) return;
  // Opening can fail after the codec was allocated, so it is cleared here.
  codec_.reset();
  log("Cannot decode the {} of {}", av_get_media_type_string(type), file.string());
}

bool TrackReader::open(const std::filesystem::path& file, AVMediaType type) {
  file_ = openMedia(file);
  if (!file_) return false;

  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(file_.get(), type, -1, -1, &decoder, 0);
  if (index < 0) return false;
  track_ = file_->streams[index];

  codec_.reset(avcodec_alloc_context3(decoder));
  if (!codec_ || avcodec_parameters_to_context(codec_.get(), track_->codecpar) < 0) return false;
  codec_->pkt_timebase = track_->time_base;
  return avcodec_open2(codec_.get(), decoder, nullptr) >= 0;
}

MediaFrame TrackReader::next() {
  if (!codec_) return nullptr;
  MediaFrame frame(av_frame_alloc());
  while (true) {
    const int status = avcodec_receive_frame(codec_.get(), frame.get());
    if (status >= 0) return frame;
    if (status == AVERROR_EOF) return nullptr;
    // The decoder wants more input before it can give a frame. Once the file runs out, feeding
    // flushes it, and it ends with AVERROR_EOF.
    feed();
  }
}

void TrackReader::feed() {
  const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
  if (av_read_frame(file_.get(), packet.get()) < 0) {
    // No packet tells the decoder to give up what it still holds.
    avcodec_send_packet(codec_.get(), nullptr);
  } else if (packet->stream_index == track_->index) {
    avcodec_send_packet(codec_.get(), packet.get());
  }
}

void TrackReader::seek(Duration time) {
  if (!codec_) return;
  const std::int64_t offset =
      av_rescale_q(time.count(), {1, Duration::period::den}, track_->time_base);
  // Seeking backward lands at or before the time, so callers must skip ahead themselves.
  av_seek_frame(file_.get(), track_->index, startTimestamp() + offset, AVSEEK_FLAG_BACKWARD);
  // This drops frames left from the old position and lets a decoder that had reached the end take
  // packets again.
  avcodec_flush_buffers(codec_.get());
}

double TrackReader::secondsOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  return (frame.best_effort_timestamp - startTimestamp()) * av_q2d(track_->time_base);
}

std::int64_t TrackReader::startTimestamp() const {
  return track_->start_time == AV_NOPTS_VALUE ? 0 : track_->start_time;
}

}  // namespace platform
