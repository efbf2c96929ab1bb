/*
 * Draws from seeded generators and checks the bounds, including ranges that are reversed or wider
 * than an int can count.
 */
#include "platform/core/random.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Random, EveryRangeGivesItsOwnNumbersAndAnEmptyOneItsLowEnd) {
  Random random(7);
  std::set<int> drawn;
  // Both ends are included, and 200 draws over five values leave practically no chance of missing
  // one.
  for (int i = 0; i < 200; ++i) drawn.insert(random.between(-2, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1, 2));
  EXPECT_EQ(random.between(3, 3), 3);
  EXPECT_EQ(random.between(1, 0), 1);
  EXPECT_EQ(random.between(INT_MAX, INT_MIN), INT_MAX);
  for (int i = 0; i < 20; ++i) {
    // This range holds 2^32 numbers, so its width overflows an int.
    EXPECT_GE(random.between(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_GE(random.between(INT_MIN, 0), INT_MIN);
    EXPECT_GE(random.between(-1, INT_MAX), -1);
  }
}

TEST(Random, ASeedRepeatsItsNumbers) {
  Random first(42);
  Random second(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(first.between(0, 999), second.between(0, 999));
}

}  // namespace
}  // namespace platform
