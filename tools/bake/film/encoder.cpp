#include "bake/film/encoder.h"

#include <algorithm>
#include <bit>
#include <csignal>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gio/gio.h>

#include "bake/error.h"
#include "bake/output/files.h"
#include "bake/output/glib_error.h"
#include "bake/parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Enough to keep every core busy, and few enough to hold in memory.
constexpr int kFramesAtOnce = 48;

/// A running program that is fed through its standard input.
class Pipe {
 public:
  explicit Pipe(const std::vector<std::string>& command) {
    // Should the program give up, writing must fail with a message and not end this one.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<const char*> words(command.size() + 1, nullptr);
    std::ranges::transform(command, words.begin(), &std::string::c_str);
    GError* error = nullptr;
    process_ = g_subprocess_newv(words.data(), G_SUBPROCESS_FLAGS_STDIN_PIPE, &error);
    if (!process_) fail(error);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  ~Pipe() {
    g_subprocess_force_exit(process_);
    g_subprocess_wait(process_, nullptr, nullptr);
    g_object_unref(process_);
  }

  void write(const Image& frame) {
    GError* error = nullptr;
    const std::size_t bytes = frame.pixels.size() * sizeof(frame.pixels[0]);
    if (!g_output_stream_write_all(input(), frame.pixels.data(), bytes, nullptr, nullptr, &error)) {
      fail(error);
    }
  }

  void finish() {
    GError* error = nullptr;
    if (!g_output_stream_close(input(), nullptr, &error)) fail(error);
    if (!g_subprocess_wait_check(process_, nullptr, &error)) fail(error);
  }

 private:
  GOutputStream* input() { return g_subprocess_get_stdin_pipe(process_); }

  GSubprocess* process_;
};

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
  replaceFile(file, [&](const fs::path& temporary) {
    Pipe ffmpeg(ffmpegCommand(footage, footage.drawFrame(0), temporary));
    for (int first = 0; first < footage.frameCount; first += kFramesAtOnce) {
      std::vector<Image> frames(std::min(kFramesAtOnce, footage.frameCount - first));
      inParallel(frames.size(), [&](std::size_t i) { frames[i] = footage.drawFrame(first + i); });
      for (const Image& frame : frames) ffmpeg.write(frame);
    }
    ffmpeg.finish();
  });
}

}  // namespace bake
