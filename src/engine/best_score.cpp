#include "engine/best_score.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/scene_names.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace pelko {
namespace {

/// The game writes at most ten digits. A file far longer holds no score, and is not read whole.
constexpr std::size_t kLongestFile = 1024;

std::optional<int> parseScore(const std::string& text) {
  // An editor may have added a line end.
  const char* end = text.data() + (text.find_last_not_of(" \r\n") + 1);
  int score = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, score);
  if (error != std::errc() || stop != end || score < 0) return std::nullopt;
  return score;
}

}  // namespace

BestScore::BestScore(const std::filesystem::path& documents, int level)
    : file_(documents / bestScoreFileName(level)) {
  if (platform::isMissing(file_)) {
    writeBestScore();
  } else {
    readBestScore();
  }
}

void BestScore::offer(int score) {
  if (score <= bestScore_) return;
  bestScore_ = score;
  if (state_ == FileState::garbled && platform::setAside(file_)) state_ = FileState::sound;
  if (state_ == FileState::sound) writeBestScore();
}

void BestScore::readBestScore() {
  const auto text = platform::readFile(file_, kLongestFile);
  if (const auto score = text ? parseScore(*text) : std::nullopt) {
    bestScore_ = *score;
    return;
  }
  state_ = text ? FileState::garbled : FileState::unreadable;
  platform::log("Cannot read a score from {}; it counts as 0", file_.string());
}

void BestScore::writeBestScore() {
  platform::writeFile(file_, std::to_string(bestScore_));
}

}  // namespace pelko
