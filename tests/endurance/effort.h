#pragma once

#include <cstdlib>

namespace endurance {

/// Every run of the tests takes the short count. PELKO_ENDURANCE=1 asks for the long one.
inline int effort(int shortCount, int longCount) {
  return std::getenv("PELKO_ENDURANCE") ? longCount : shortCount;
}

}  // namespace endurance
