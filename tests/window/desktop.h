#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/backend/snapshot.h"
#include "platform/storage/scratch_directory.h"

namespace desktop {

/// A program that is started without a shell, and is stopped at the latest with this object.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { stop(); }

  /// Both return the exit status, or -1 if the program was killed. `stop` asks it to quit first.
  int wait();
  int stop();

 private:
  pid_t id_ = 0;
  int status_ = -1;
};

/// An X server of its own, as large as the game's window, with a real mouse.
class Desktop {
 public:
  static constexpr int kPixelsPerPoint = 2;

  Desktop();

  /// The command that runs a program on this desktop, with these further variables.
  std::vector<std::string> command(const std::string& program,
                                   const std::vector<std::string>& variables = {}) const;

  platform::Snapshot screenshot() const;

  /// In points of the stage.
  void drag(platform::Vec2 from, platform::Vec2 to) const;
  void click(platform::Vec2 point) const { drag(point, point); }

 private:
  platform::ScratchDirectory folder_;
  std::optional<Process> server_;
  std::string display_;
};

}  // namespace desktop
