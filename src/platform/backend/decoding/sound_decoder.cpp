/*
 * Pulls frames from an audio track and converts each to stereo floats at one sample rate,
 * appending them to the caller's buffer. After the last frame it drains the converter, and only
 * when that yields nothing does reading end.
 */
#include "platform/backend/decoding/sound_decoder.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/decoding/track_reader.h"

namespace platform {

struct SoundDecoder::State {
  TrackReader track;
  double startSeconds;
  Owned<SwrContext, swr_free> converter{swr_alloc()};

  /// Null drains the converter. The result is null if the frame cannot be converted.
  MediaFrame convert(AVFrame* frame) const {
    if (frame && frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
    }
    // The first converted frame sets the converter up, so a track that gave no frames has nothing
    // to drain.
    if (!frame && !swr_is_initialized(converter.get())) return nullptr;
    MediaFrame stereo(av_frame_alloc());
    av_channel_layout_default(&stereo->ch_layout, 2);
    stereo->format = AV_SAMPLE_FMT_FLT;
    stereo->sample_rate = kSampleRate;
    if (swr_convert_frame(converter.get(), stereo.get(), frame) < 0) return nullptr;
    return stereo;
  }
};

SoundDecoder::SoundDecoder(const std::filesystem::path& file, Duration startAt)
    : state_(std::make_unique<State>(State{TrackReader(file, AVMEDIA_TYPE_AUDIO),
                                           std::chrono::duration<double>(startAt).count()})) {
  if (startAt > Duration{}) state_->track.seek(startAt);
}

SoundDecoder::~SoundDecoder() = default;

bool SoundDecoder::readInto(std::vector<StereoSample>& samples) {
  const MediaFrame frame = state_->track.next();
  const MediaFrame stereo = state_->convert(frame.get());
  // A frame that yields no samples still returns true, so that the caller reads on.
  if (!stereo || stereo->nb_samples == 0) return frame != nullptr;

  // A seek lands a little before the time that was asked for.
  const double secondsEarly = frame ? state_->startSeconds - state_->track.secondsOf(*frame) : 0;
  // If 2 s was asked for and the frame starts at 1.99 s, 441 samples are dropped. A frame wholly
  // before the start is dropped whole, and the clamp gives 0 for later ones.
  const long skipped =
      std::clamp<long>(std::lround(secondsEarly * kSampleRate), 0, stereo->nb_samples);
  const auto* first = reinterpret_cast<const StereoSample*>(stereo->data[0]);
  samples.insert(samples.end(), first + skipped, first + stereo->nb_samples);
  return true;
}

}  // namespace platform
