#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/snapshot.h"
#include "platform/core/process.h"
#include "platform/storage/scratch_directory.h"

namespace playtest {

/// An X server of its own, as large as the game's window, with a real mouse.
class Desktop {
 public:
  static constexpr int kPixelsPerPoint = 2;

  Desktop();

  /// The command that starts the game here, unheard, with `dataHome` as the user's data directory.
  std::vector<std::string> gameCommand(const std::filesystem::path& program,
                                       const std::filesystem::path& dataHome) const;

  platform::Snapshot screenshot() const;

  /// In points of the stage.
  void drag(platform::Vec2 from, platform::Vec2 to) const;
  void click(platform::Vec2 point) const { drag(point, point); }

 private:
  platform::ScratchDirectory folder_;
  std::optional<platform::Process> server_;
  std::string display_;
};

}  // namespace playtest
