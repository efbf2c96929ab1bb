#include "platform/backend/drawing/reaches.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Whatever span of rows is asked for, the columns are those that its rows reach one by one, empty
/// rows reaching none, for bitmaps of every height up to a few powers of two.
TEST(Reaches, OfAnySpanOfRowsAreWhatItsRowsReach) {
  std::mt19937 random(20261230);
  for (int height = 1; height <= 37; ++height) {
    std::vector<Extent> rows(height);
    for (Extent& row : rows) {
      if (random() % 3 == 0) continue;
      const int begin = static_cast<int>(random() % 50);
      row = {begin, begin + 1 + static_cast<int>(random() % 50)};
    }
    const Reaches reaches(rows);
    for (int first = 0; first < height; ++first) {
      EXPECT_EQ(reaches.over(first, first - 1), Extent{}) << "no rows reach nothing";
      Extent expected;
      for (int last = first; last < height; ++last) {
        const Extent& row = rows[last];
        if (row.begin != row.end) {
          expected = expected.begin == expected.end ? row
                                                    : Extent{std::min(expected.begin, row.begin),
                                                             std::max(expected.end, row.end)};
        }
        ASSERT_EQ(reaches.over(first, last), expected)
            << "rows " << first << " to " << last << " of " << height;
      }
    }
  }
}

}  // namespace
}  // namespace platform
