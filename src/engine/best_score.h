#pragma once

#include <filesystem>

namespace pelko {

/// A level's best score, kept as a plain decimal number in a file of its own.
class BestScore {
 public:
  /// Reads the file, or creates it holding 0. Whatever is no score counts as 0.
  BestScore(const std::filesystem::path& documents, int level);

  int value() const { return bestScore_; }

  /// Keeps the score if it beats the best. A file that could not be read is left alone, and one
  /// that held no score is set aside first.
  void offer(int score);

 private:
  enum class FileState { sound, garbled, unreadable };

  void readBestScore();
  void writeBestScore();

  std::filesystem::path file_;
  FileState state_ = FileState::sound;
  int bestScore_ = 0;
};

}  // namespace pelko
