#include "platform/backend/decoding/film_decoder.h"

#include <algorithm>
#include <utility>

#include "platform/backend/decoding/track_reader.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Over a shorter way, decoding every picture is quicker than going back to a key frame.
constexpr Duration kLongestWalk = 2s;

// A picture that is due at the very time must not miss it by a rounding error.
constexpr double kSlackSeconds = 0.001;

}  // namespace

struct FilmDecoder::State {
  TrackReader track;
  Duration time{};
  MediaFrame shown;
  MediaFrame upcoming = track.next();
  Owned<SwsContext, sws_freeContext> scaler;

  /// The scaler writes whole blocks of pixels, past the end of a row, so it needs a padded frame.
  MediaFrame scaled{av_frame_alloc()};

  void goTo(Duration newTime) {
    if (newTime < time || newTime > time + kLongestWalk) {
      track.seek(newTime);
      upcoming = track.next();
    }
    time = newTime;
    const double seconds = std::chrono::duration<double>(time).count() + kSlackSeconds;
    while (upcoming && (!shown || track.secondsOf(*upcoming) <= seconds)) {
      shown = std::exchange(upcoming, track.next());
    }
  }

  void scaleInto(Bitmap& bitmap) {
    scaler.reset(sws_getCachedContext(
        scaler.release(), shown->width, shown->height, static_cast<AVPixelFormat>(shown->format),
        bitmap.width(), bitmap.height(), AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) return;
    constexpr int kUnchanged = 1 << 16;
    const int* matrix = sws_getCoefficients(shown->colorspace);
    sws_setColorspaceDetails(scaler.get(), matrix, shown->color_range == AVCOL_RANGE_JPEG, matrix,
                             1, 0, kUnchanged, kUnchanged);

    if (PixelSize{scaled->width, scaled->height} != bitmap.size()) av_frame_unref(scaled.get());
    if (sws_scale_frame(scaler.get(), scaled.get(), shown.get()) < 0) return;
    for (int y = 0; y < bitmap.height(); ++y) {
      const auto* row = reinterpret_cast<const Pixel*>(scaled->data[0] + y * scaled->linesize[0]);
      std::copy_n(row, bitmap.width(), bitmap.row(y));
    }
  }
};

FilmDecoder::FilmDecoder(const std::filesystem::path& file)
    : state_(std::make_unique<State>(State{TrackReader(file, AVMEDIA_TYPE_VIDEO)})) {}

FilmDecoder::~FilmDecoder() = default;

Bitmap FilmDecoder::pictureAt(Duration time, PixelSize size) {
  state_->goTo(time);
  Bitmap bitmap(size);
  if (state_->shown) state_->scaleInto(bitmap);
  return bitmap;
}

}  // namespace platform
