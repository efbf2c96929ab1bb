/*
 * Checks that asking three times for a sound that was not loaded prints a single console line, and
 * that a loaded sound asked for afterwards is still heard.
 */
#include "support/empty_stage.h"
#include "support/level_test.h"

namespace pelko {
namespace {

using LevelAudioTest = support::LevelTest;

TEST_F(LevelAudioTest, ASoundThatWasNeverLoadedIsLoggedOnceAndStaysSilent) {
  begin();
  const std::string console = support::consoleOf([&] {
    for (int i = 0; i < 3; ++i) level()->shop().audio.play("nunca.wav");
    level()->shop().audio.play("boing03.wav");
  });
  EXPECT_EQ(std::ranges::count(console, '\n'), 1) << console;
  EXPECT_THAT(console, testing::HasSubstr("nunca.wav"));
  runtime().step();
  EXPECT_THAT(heard(), testing::ElementsAre("boing03.wav"));
}

}  // namespace
}  // namespace pelko
