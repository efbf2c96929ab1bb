/*
 * Turns recordings into text and back, and makes variants of them. Reading ends with an exception
 * at the first line that does not fit, so a recording that is returned has a level that exists and
 * shots within range, though perhaps no shots. Writing checks nothing, so its text can be read
 * back only if the recording keeps to those ranges.
 */
#include "playtest/recording.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "app/config.h"
#include "platform/storage/files.h"

namespace playtest {
namespace {

/// Ten minutes.
constexpr int kLongestWait = 18'000;

// Fails on a missing number, one too large for its type, or anything left over: "5 10 20 7" is
// refused for three numbers, and so is "5 10 2.5", which leaves ".5".
template <typename... Numbers>
bool readRest(std::istringstream& words, Numbers&... numbers) {
  std::string surplus;
  return (words >> ... >> numbers) && !(words >> surplus);
}

bool isWithin(int value, float highest) {
  return value >= 0 && value <= highest;
}

}  // namespace

Recording Recording::followedBy(Shot shot) const {
  Recording longer = *this;
  longer.shots.push_back(shot);
  return longer;
}

Recording parseRecording(std::string_view text, std::string_view source) {
  Recording recording;
  int lineNumber = 0;
  const auto require = [&](bool condition, std::string_view expected) {
    if (condition) return;
    throw std::runtime_error(fmt::format("{}:{}: expected {}", source, lineNumber, expected));
  };

  std::istringstream lines{std::string(text)};
  // Counts before reading, so skipped lines count too, and a missing level is reported one past
  // the last line.
  for (std::string line; ++lineNumber, std::getline(lines, line);) {
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword) || keyword.starts_with('#')) continue;

    // Zero means that no level has been read yet, so the level must come before any shot and a
    // second one is refused.
    if (recording.level == 0) {
      require(keyword == "level" && readRest(words, recording.level), "\"level N\"");
      require(recording.level >= 1 && recording.level <= pelko::kLevelCount, "a level that exists");
      continue;
    }
    auto& [wait, x, y] = recording.shots.emplace_back();
    require(keyword == "shot" && readRest(words, wait, x, y), "\"shot WAIT X Y\"");
    require(isWithin(wait, kLongestWait), "a wait from 0 frames to ten minutes");
    require(isWithin(x, pelko::kStageSize.width) && isWithin(y, pelko::kStageSize.height),
            "a point on the stage");
  }
  require(recording.level != 0, "\"level N\"");
  return recording;
}

Recording readRecording(const std::filesystem::path& file) {
  const auto text = platform::readFile(file);
  if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  return parseRecording(*text, file.string());
}

std::string toText(const Recording& recording) {
  std::string text = fmt::format("level {}\n", recording.level);
  for (const auto& [wait, x, y] : recording.shots)
    text += fmt::format("shot {} {} {}\n", wait, x, y);
  return text;
}

std::vector<Recording> neighboursOf(const Recording& recording) {
  std::vector<Recording> neighbours;
  for (int wait = -1; wait <= 1; ++wait) {
    for (int x = -2; x <= 2; ++x) {
      for (int y = -2; y <= 2; ++y) {
        // The offsets are not clamped: a shot that waits 0 frames gets neighbours that wait -1.
        for (Shot& shot : neighbours.emplace_back(recording).shots) shot = shot + Shot{wait, x, y};
      }
    }
  }
  return neighbours;
}

}  // namespace playtest
