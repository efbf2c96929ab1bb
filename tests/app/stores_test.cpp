/*
 * Runs the game's saved settings and level progress through real files in a documents folder. A
 * test typically writes a file, relaunches the game so that the stores read it again, and then
 * compares what the game reports with what is on disk. The two can differ on purpose: defaults and
 * unusable values are settled in memory, while the file keeps its content.
 */
#include "support/game_test.h"

namespace pelko {
namespace {

using nlohmann::json;
using Stores = support::GameTest;

TEST_F(Stores, TheFirstRunSavesEveryDefault) {
  EXPECT_EQ(json::parse(fileContent("opciones.json")),
            json({{"estrellas_totales", 0}, {"musica", 1}, {"efectos", 1}, {"historia", 0}}));
  EXPECT_EQ(json::parse(fileContent("niveles.json")).size(), 63U);
  EXPECT_EQ(saved("niveles", "nivel1_desbloqueado"), true);
  EXPECT_EQ(saved("niveles", "nivel30_desbloqueado"), false);
  EXPECT_EQ(saved("niveles", "nivel30_estrellas"), 0);
  EXPECT_EQ(saved("niveles", "instr_nivel16"), false);
}

TEST_F(Stores, ALaterRunFillsGapsInMemoryOnly) {
  // The effects key is absent and must read as on, its default, while the stored 0 for music is
  // respected. The text must stay identical, so filling the gap may not trigger a save.
  const std::string sparse = R"({"estrellas_totales": 7, "musica": 0})";
  platform::writeFile(documents() / "opciones.json", sparse);
  relaunch();
  EXPECT_FALSE(isOn(game().opciones, kMusicKey));
  EXPECT_TRUE(isOn(game().opciones, kEffectsKey));
  EXPECT_EQ(fileContent("opciones.json"), sparse);
}

TEST_F(Stores, AStringThatCannotBeReadTakesItsDefaultAndTheOtherKeysStay) {
  platform::writeFile(documents() / "opciones.json",
                      R"({"estrellas_totales": 7, "efectos": 0, "nota": "\ud800", "historia": 1})");
  // An ordinary literal instead of a raw one, because \xff has to reach the file as a single byte
  // that is not valid UTF-8.
  platform::writeFile(documents() / "niveles.json",
                      "{\"nivel1_desbloqueado\": true, \"nivel2_desbloqueado\": true, "
                      "\"nivel3_desbloqueado\": \"\\udc00\", \"nivel2_estrellas\": \"\xff\", "
                      "\"nivel3_estrellas\": 2}");
  relaunch();
  EXPECT_FALSE(isOn(game().opciones, kEffectsKey));
  EXPECT_EQ(game().opciones.number(kStorySeenKey), 1);
  EXPECT_EQ(game().opciones.number(kStarTotalKey), 7);
  EXPECT_TRUE(isUnlocked(game().niveles, 2));
  EXPECT_FALSE(isUnlocked(game().niveles, 3));
  EXPECT_EQ(starsOf(game().niveles, 2), 0);
  EXPECT_EQ(starsOf(game().niveles, 3), 2);
  // One bad string must not condemn the whole file, so no copy is set aside as damaged.
  EXPECT_TRUE(platform::isMissing(documents() / "opciones.json.damaged-1"));
  EXPECT_TRUE(platform::isMissing(documents() / "niveles.json.damaged-1"));
}

TEST_F(Stores, AStartRemovesWhatKilledSavesLeftAndNothingElse) {
  // Each is the name of a file the game saves, then ".new-" and six letters or digits.
  const std::vector<std::string> leftovers = {"niveles.json.new-Ab12Cd", "opciones.json.new-xY9zzz",
                                              "level30.data.new-000000"};
  // Each misses that pattern in one way: a foreign file, five characters instead of six, a level
  // beyond the last, another suffix.
  const std::vector<std::string> others = {"notes.json.new-Ab12Cd", "niveles.json.new-Ab12",
                                           "level31.data.new-Ab12Cd", "niveles.json.damaged-1"};
  for (const auto& name : leftovers) platform::writeFile(documents() / name, "half a save");
  for (const auto& name : others) platform::writeFile(documents() / name, "kept");
  relaunch();
  for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(documents() / name));
  for (const auto& name : others) EXPECT_EQ(fileContent(name), "kept");
}

TEST_F(Stores, TheStarTotalOnlyEverRisesWithALevelsStars) {
  // The wins build on each other. Going from 1 to 3 stars adds 2 to the total, not 3, and the
  // later win with 2 takes nothing away. Even a win without stars unlocks the next level.
  for (const auto& [earned, kept] : {std::pair{0, 0}, {1, 1}, {3, 3}, {2, 3}}) {
    recordWin(game().niveles, game().opciones, 15, earned);
    EXPECT_EQ(saved("niveles", "nivel15_estrellas"), kept);
    EXPECT_EQ(saved("opciones", "estrellas_totales"), kept);
    EXPECT_EQ(saved("niveles", "nivel16_desbloqueado"), true);
  }
}

TEST_F(Stores, NonsenseReadsAsLockedAndStarlessAndLeavesOtherKeysAlone) {
  // Level 1 is open whatever the file says. For level 2 the number 1 is not accepted as true, and
  // both 99 and the text "3" read as no stars.
  platform::writeFile(documents() / "niveles.json", R"({
    "nivel1_desbloqueado": false, "nivel2_desbloqueado": 1, "nivel3_desbloqueado": true,
    "nivel1_estrellas": 99, "nivel2_estrellas": "3", "nivel3_estrellas": 2, "mine": [1]})");
  relaunch();
  platform::Store& niveles = game().niveles;
  EXPECT_TRUE(isUnlocked(niveles, 1));
  EXPECT_FALSE(isUnlocked(niveles, 2));
  EXPECT_TRUE(isUnlocked(niveles, 3));
  EXPECT_EQ(starsOf(niveles, 1) + starsOf(niveles, 2), 0);

  // The 99 counts as 0, so 2 stars are an improvement and replace it. The other odd values must
  // survive this save untouched.
  recordWin(niveles, game().opciones, 1, 2);
  EXPECT_EQ(saved("niveles", "nivel1_estrellas"), 2);
  EXPECT_EQ(saved("niveles", "nivel2_estrellas"), "3");
  EXPECT_EQ(saved("niveles", "nivel3_estrellas"), 2);
  EXPECT_EQ(saved("niveles", "mine"), json({1}));
}

}  // namespace
}  // namespace pelko
