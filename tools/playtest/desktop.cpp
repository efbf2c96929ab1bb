#include "playtest/desktop.h"

#include <array>
#include <stdexcept>

#include <unistd.h>

#include "platform/storage/files.h"

namespace playtest {

Desktop::Desktop() {
  // The server picks a free display, and writes its number here once it is ready.
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen",
                                           "0", "960x640x24", "-fbdir", folder_.path(), "-nolisten",
                                           "tcp", "-nocursor", "-noreset"});
  close(ends[1]);
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display_ += digit;
  close(ends[0]);
  if (display_.empty()) throw std::runtime_error("Xvfb did not start");
}

std::vector<std::string> Desktop::gameCommand(const std::filesystem::path& program,
                                              const std::filesystem::path& dataHome) const {
  // A refusal to start would otherwise wait in a box for somebody to close it.
  return {"env",
          "DISPLAY=:" + display_,
          "SDL_VIDEODRIVER=x11",
          "SDL_AUDIODRIVER=dummy",
          "PELKO_NO_MESSAGE_BOX=1",
          "XDG_DATA_HOME=" + dataHome.string(),
          program};
}

platform::Snapshot Desktop::screenshot() const {
  // The server keeps its screen in this file: a header of big-endian words, a palette, the pixels.
  const std::string file = platform::readFile(folder_.path() / "Xvfb_screen0").value_or("");
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(file.at(at)); };
  const auto word = [&](std::size_t index) {
    return byte(4 * index + 2) * 256 + byte(4 * index + 3);
  };
  const int firstPixel = word(0) + 12 * word(19);
  const int rowBytes = word(12);

  platform::Snapshot screen = {word(4), word(5)};
  screen.pixels.reserve(screen.width * screen.height);
  for (int y = 0; y < screen.height; ++y) {
    for (int at = firstPixel + y * rowBytes, x = 0; x < screen.width; ++x, at += 4) {
      screen.pixels.push_back({byte(at + 2), byte(at + 1), byte(at)});
    }
  }
  return screen;
}

void Desktop::drag(platform::Vec2 from, platform::Vec2 to) const {
  const auto pixel = [](float point) {
    return std::to_string(static_cast<int>(point * kPixelsPerPoint));
  };
  platform::Process mouse({"env", "DISPLAY=:" + display_, "xdotool", "mousemove", pixel(from.x),
                           pixel(from.y), "mousedown", "1", "sleep", "0.1", "mousemove",
                           pixel(to.x), pixel(to.y), "sleep", "0.1", "mouseup", "1"});
  if (mouse.wait() != 0) throw std::runtime_error("xdotool failed");
}

}  // namespace playtest
