#pragma once

#include <string>

#include "app/config.h"

namespace pelko {

/// After the last level the campaign starts over.
constexpr int levelAfter(int level) {
  return level % kLevelCount + 1;
}

/// The level's scene: "level7".
inline std::string levelName(int level) {
  return "level" + std::to_string(level);
}

/// The file of its best score, among the documents: "level7.data".
inline std::string bestScoreFileName(int level) {
  return levelName(level) + ".data";
}

/// Its intro screen, through which it is always entered: "loadlevel7".
inline std::string levelIntroName(int level) {
  return "load" + levelName(level);
}

}  // namespace pelko
