/*
 * Runs the sound baking script in a process of its own on sources that are each broken in one way,
 * and checks that it fails, names the source and the trouble, and writes no sound.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/process.h"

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
  const std::filesystem::path script =
      std::filesystem::path(PELKO_SOURCE_DIR) / "cmake/sound/Bake.cmake";
  for (const auto& source : cases) {
    SCOPED_TRACE(source.name);
    // The temporary stream closes here, so cmake finds the whole text.
    std::ofstream(folder / source.name) << source.text;
    platform::Process cmake(
        {"cmake", "-DSOURCE=" + (folder / source.name).string(),
         "-DOUTPUT=" + (folder / "out.wav").string(), "-DWORK_DIR=" + (folder / "work").string(),
         "-DLOUDNESS=-20", "-DCEILING=-8", "-P", script.string()},
        {.errors = true});
    // Reads to the end before waiting, because a child that fills its pipe would block and never
    // exit.
    const std::string log = cmake.channel().readAll();
    EXPECT_NE(cmake.wait(), 0);
    EXPECT_THAT(log, testing::HasSubstr(source.name));
    EXPECT_THAT(log, testing::HasSubstr(source.complaint));
    // All cases share this output path, so a sound left by one would show up in the next as well.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.wav"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sounds
