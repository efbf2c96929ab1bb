/*
 * Draws frames in parallel batches and pipes their raw pixels to ffmpeg, which adds the sound. Raw
 * video carries no frame numbers, so a batch is finished before it is written in order. `file` is
 * replaced only after ffmpeg ends with status 0, and an earlier failure leaves the old film in
 * place.
 */
#include "bake/film/encoder.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bake/error.h"
#include "bake/output/files.h"
#include "platform/core/parallel.h"
#include "platform/core/process.h"
#include "platform/storage/scratch_directory.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Enough to keep every core busy, and few enough to hold in memory.
constexpr int kFramesAtOnce = 48;

// Raw video has no header, so the size, rate and byte order are spelled out, with the size taken
// from `frame`. "apad" makes the sound endless and "-t" cuts it: 250 frames at 25 per second give
// 10 seconds.
std::vector<std::string> ffmpegCommand(const Footage& footage, const Image& frame,
                                       const fs::path& file) {
  // clang-format off
  return {"ffmpeg", "-loglevel", "error", "-y",
          "-f", "rawvideo", "-pixel_format", std::endian::native == std::endian::little ? "bgr0" : "0rgb",
          "-video_size", fmt::format("{}x{}", frame.width, frame.height),
          "-framerate", fmt::to_string(footage.fps), "-i", "pipe:0",
          "-i", fs::absolute(footage.sound),
          "-c:v", "libx264", "-preset", "veryfast", "-crf", "18",
          "-pix_fmt", "yuv420p", "-colorspace", "smpte170m",
          "-c:a", "aac", "-b:a", "160k", "-af", "apad",
          "-t", fmt::to_string(footage.frameCount / footage.fps),
          "-f", "mov", fs::absolute(file)};
  // clang-format on
}

}  // namespace

void encode(const Footage& footage, const fs::path& file) {
  // The film is finished in a scratch folder first, because ffmpeg goes back to the start of it.
  const platform::ScratchDirectory scratch;
  const fs::path draft = scratch.path() / file.filename();
  // Frame 0 is drawn here for its size, and again in the first batch.
  platform::Process ffmpeg(ffmpegCommand(footage, footage.drawFrame(0), draft), {.input = true});
  for (int first = 0; first < footage.frameCount; first += kFramesAtOnce) {
    // The last batch may be shorter: 100 frames go as 48, 48 and 4.
    std::vector<Image> frames(std::min(kFramesAtOnce, footage.frameCount - first));
    platform::inParallel(frames.size(),
                         [&](std::size_t i) { frames[i] = footage.drawFrame(first + i); });
    for (const Image& frame : frames) {
      const std::size_t bytes = frame.pixels.size() * sizeof(frame.pixels[0]);
      if (!ffmpeg.channel().write({reinterpret_cast<const char*>(frame.pixels.data()), bytes})) {
        throw Error("ffmpeg stopped reading the frames of " + file.string());
      }
    }
  }
  if (const int status = ffmpeg.wait(); status != 0) {
    throw Error(fmt::format("ffmpeg failed on {}, with status {}", file.string(), status));
  }
  // The draft is complete only once ffmpeg has exited, so this has to follow `wait`.
  replaceFile(file, readFile(draft));
}

}  // namespace bake
