#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sounds {
namespace {

TEST(SoundBaking, ABrokenSourceFailsWithItsNameAndLeavesNoSound) {
  const struct {
    const char* name;
    const char* text;
    const char* complaint;
  } cases[] = {
      {"short_bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF | CDEF |\n", "Bar"},
      {"stray_sign.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CD^^^EF |\n", "Error"},
      {"misspelt.wav.cmake", "tone(LENGTH 1 PICH 440)", "unknown"},
      {"bad_curve.wav.cmake", "tone(LENGTH 1 PITCH \"440 * (t\")", "failed"},
      {"silent.wav.cmake", "tone(LENGTH 1 PITCH 440 LEVEL 0)", "nothing"},
  };
  const std::filesystem::path folder = std::filesystem::current_path() / "broken_sounds";
  std::filesystem::create_directories(folder);
  for (const auto& source : cases) {
    SCOPED_TRACE(source.name);
    std::ofstream(folder / source.name) << source.text;
    const std::string command = fmt::format(
        "cmake \"-DSOURCE={0}/{1}\" \"-DOUTPUT={0}/out.wav\" \"-DWORK_DIR={0}/work\" "
        "-DLOUDNESS=-20 -DCEILING=-8 -P \"{2}/cmake/sound/Bake.cmake\" 2> \"{0}/log\"",
        folder.string(), source.name, PELKO_SOURCE_DIR);
    EXPECT_NE(std::system(command.c_str()), 0);

    std::ostringstream log;
    log << std::ifstream(folder / "log").rdbuf();
    EXPECT_THAT(log.str(), testing::HasSubstr(source.name));
    EXPECT_THAT(log.str(), testing::HasSubstr(source.complaint));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.wav"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sounds
