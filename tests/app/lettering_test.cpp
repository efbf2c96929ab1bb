/*
 * Checks two pure functions against tables of inputs: how numbers are written with thousands
 * separators, and which font a device gets.
 */
#include "app/lettering.h"

#include "support/game_test.h"

namespace pelko {
namespace {

TEST(Lettering, GroupsThousands) {
  // The negative values show that the sign is not counted as a digit: -100 must not become
  // "-,100".
  for (const auto& [value, text] :
       std::vector<std::pair<int, std::string>>{{0, "0"},
                                                {999, "999"},
                                                {1000, "1,000"},
                                                {100000, "100,000"},
                                                {1234567, "1,234,567"},
                                                {-100, "-100"},
                                                {-123456, "-123,456"}}) {
    EXPECT_EQ(formatThousands(value), text);
  }
}

TEST(Lettering, OnlyOldDevicesGetTheFallbackFont) {
  for (const char* old : {"3.1.3", "2.2.1"}) {
    EXPECT_EQ(pickFont({.systemVersion = old}), "Tahoma") << old;
    EXPECT_EQ(pickFont({.isSimulator = true, .systemVersion = old}), "BradBunR") << old;
  }
  // Compared as text, "10.1" would sort before "3.2" and pass for old. An empty or unreadable
  // version counts as recent.
  for (const char* recent : {"3.2", "4.3", "10.1", "31", "", "unknown"}) {
    EXPECT_EQ(pickFont({.systemVersion = recent}), "BradBunR") << recent;
  }
}

}  // namespace
}  // namespace pelko
