/*
 * Puts the save files through kills, damage, wrong types and a folder that cannot be written, and
 * checks that the game still plays. saveAll writes two known versions, which the kill test uses to
 * tell whole files from torn ones. The damage tests share startAndWinLevelOne, which relaunches
 * the game on whatever lies in the documents folder and plays until level 2 is unlocked.
 */
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "endurance/effort.h"
#include "scenes/scene_table.h"
#include "support/game_test.h"

namespace pelko {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSaveFiles = {"niveles.json", "opciones.json", "level1.data"};

class Saving : public support::GameTest {
 protected:
  /// Rewrites every file, with one of two contents.
  void saveAll(bool isSecond) const {
    game().niveles.store(starsKey(30), isSecond ? 3 : 0);
    game().niveles.save();
    saveSetting(game().opciones, kMusicKey, isSecond);
    platform::writeFile(documents() / "level1.data", isSecond ? "100000" : "5");
  }

  void startAndWinLevelOne() {
    // The files are prepared before this call, because the relaunched game has to start from them.
    relaunch();
    start(game());
    runUntilScene("mainmenu");
    press("PlayButton");
    runUntilScene("levels");
    run(300ms);
    press("Level1Button");
    runUntilScene("level1");
    // A failed ASSERT ends only this function. The loops wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_TRUE(playtest::Playthrough(*this, playtest::recordingOf(1, "win")).finish().isWon());
    ASSERT_TRUE(isUnlocked(game().niveles, 2));
  }

  bool keepsAFileHolding(const std::string& content) const {
    // Any file name will do: what counts is that the damaged content still exists somewhere in the
    // folder.
    return std::ranges::any_of(fs::directory_iterator(documents()), [&](const auto& file) {
      return platform::readFile(file.path()) == content;
    });
  }

  void wipe() const {
    fs::remove_all(documents());
    fs::create_directory(documents());
  }

  platform::Random dice{1};
};

TEST_F(Saving, AKillInTheMiddleLeavesTheOldFileOrTheNew) {
  std::set<std::string> wholeContents;
  // Both versions are saved undisturbed first. That collects the valid contents and also makes
  // sure that a file exists even if the first kill comes before any save.
  for (const bool isSecond : {false, true}) {
    saveAll(isSecond);
    for (const std::string& name : kSaveFiles) wholeContents.insert(fileContent(name));
  }

  for (int kills = endurance::effort(30, 200); kills > 0; --kills) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The child stops itself here until the parent sends SIGCONT. Its loop has no end, so it
      // never returns into the test framework and only SIGKILL finishes it.
      raise(SIGSTOP);
      for (bool isSecond = false;; isSecond = !isSecond) saveAll(isSecond);
    }
    // The clock starts once the saver is about to save, however long it took to get there.
    waitpid(saver, nullptr, WUNTRACED);
    kill(saver, SIGCONT);
    std::this_thread::sleep_for(std::chrono::microseconds(dice.between(1000, 9000)));
    kill(saver, SIGKILL);
    // Waiting for the child's end ensures that it writes nothing more while the files are read.
    waitpid(saver, nullptr, 0);
    for (const std::string& name : kSaveFiles)
      ASSERT_THAT(wholeContents, testing::Contains(fileContent(name)));
  }
  // Files beyond the three saves were left by kills in mid-save. Their number is recorded, not
  // judged.
  RecordProperty("caughtMidFile", std::distance(fs::directory_iterator(documents()), {}) - 3);
}

TEST_F(Saving, TheGamePlaysOnDamagedFilesAndKeepsThem) {
  saveAll(true);
  const std::string whole = fileContent("niveles.json");
  std::vector<std::string> damages = {"", "[true]", std::string(100'000, '[')};
  for (int i = endurance::effort(2, 100); i > 0; --i) {
    // At least the last three characters are cut off.
    damages.push_back(whole.substr(0, dice.between(1, static_cast<int>(whole.size()) - 3)));
    std::string& garbled = damages.emplace_back(whole);
    for (int j = 0; j < 40; ++j) {
      garbled[dice.between(0, static_cast<int>(whole.size()) - 1)] =
          static_cast<char>(dice.between(0, 255));
    }
  }

  for (const std::string& damage : damages) {
    for (const std::string& name : kSaveFiles) {
      // Only one file is damaged at a time, and the others are absent.
      wipe();
      platform::writeFile(documents() / name, damage);
      ASSERT_NO_FATAL_FAILURE(startAndWinLevelOne());
      EXPECT_TRUE(keepsAFileHolding(damage)) << name;
      EXPECT_EQ(saved("niveles", "nivel2_desbloqueado"), true);
    }
  }
}

TEST_F(Saving, TheGamePlaysOnValuesOfEveryWrongType) {
  using nlohmann::json;
  for (const json& wrong :
       {json(), json("1"), json(-1), json(2.5), json(1e300), json(2147483647), json::array()}) {
    for (const char* name : {"niveles.json", "opciones.json"}) {
      json values = json::parse(fileContent(name));
      // The keys stay and only their values change, so the files still parse.
      for (json& value : values) value = wrong;
      platform::writeFile(documents() / name, values.dump());
    }
    ASSERT_NO_FATAL_FAILURE(startAndWinLevelOne());
    // Winning level 1 does not touch level 30, whose odd value must survive the saving.
    EXPECT_EQ(saved("niveles", "nivel30_estrellas"), wrong);
  }
}

TEST_F(Saving, TheGamePlaysWhereNothingCanBeWritten) {
  // A file in the folder's place stops every user, even root.
  fs::remove_all(documents());
  platform::writeFile(documents(), "in the way");
  startAndWinLevelOne();
  // The game must not clear the obstacle away to make its folder.
  EXPECT_EQ(platform::readFile(documents()), "in the way");
}

}  // namespace
}  // namespace pelko
