/*
 * Plays recorded games through the game's levels and checks them against the level table, their
 * shape sets and what the player sees. One parameterised suite runs by level number, another by
 * the file stem of a recorded loss, and plain tests cover the table, two single levels and the
 * whole campaign. Where a recording is played, the fixture and the recording go to Playthrough,
 * and the test judges the report that finish() returns. The recordings depend on how the levels
 * behave, so a change to a level can make its recordings miss.
 */
#include "levels/levels.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "app/scene_names.h"
#include "platform/backend/host.h"
#include "playtest/trials.h"
#include "scenes/scene_table.h"
#include "support/game_test.h"

namespace pelko {
namespace {

using playtest::Playthrough;
using playtest::recordingOf;
using playtest::Report;

class EveryLevel : public support::GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, CanBeWonWithThreeStars) {
  enterLevel(GetParam());
  const Report report = Playthrough(*this, recordingOf(GetParam(), "stars")).finish();
  EXPECT_TRUE(report.isWon() && report.stars == 3) << report.toJson();
}

TEST_P(EveryLevel, HasAWinThatAHandCanRepeat) {
  const playtest::Recording win = recordingOf(GetParam(), "win");
  // replay() is given no level number besides the one inside the recording, so a file recorded on
  // another level would be judged there. The assertion stops that first.
  ASSERT_EQ(win.level, GetParam());
  EXPECT_TRUE(replay(playtest::resources(), win).isWon());
  // One win is not enough: at least 25 of its neighbours must win too, so a recording that wins
  // only by itself fails.
  EXPECT_GE(playtest::Trials(playtest::resources()).winningNeighbours(win), 25);
}

// A name that the set lacks gets the picture's box, which plays quite unlike the outline. Whatever
// a level builds, and however its outlines are named, none may come to that.
TEST_P(EveryLevel, TakesEveryBodyThatItBuildsFromItsShapeSet) {
  const Resources& resources = playtest::resources();
  const ShapeSet& shapes = levelDefinition(GetParam()).shapes == ShapeSetName::formas
                               ? resources.formas
                               : resources.formas_guiss;
  // Taken before the level is entered and compared afterwards, because the resources are shared
  // and may already list names that earlier levels missed.
  const std::vector<std::string> before = shapes.missingNames();
  enterLevel(GetParam());
  EXPECT_EQ(shapes.missingNames(), before) << "the names that the level asked for in vain";
}

TEST_P(EveryLevel, NeitherWinsNorLosesWhenLeftAlone) {
  enterLevel(GetParam());
  // An open instructions panel is closed first, so that the two minutes are spent with the level
  // in play.
  if (level()->instructionsOpen()) press("Cerrar");
  run(2min);
  EXPECT_TRUE(level()->isReadyToAim());
  EXPECT_EQ(level()->score(), 0);
}

// An obstacle drawn as a picture that has an outline in the level's set takes that outline, so
// that what it does is held to what the player sees, and it acts alike where it looks alike.
TEST_P(EveryLevel, TakesEachBodyFromTheOutlineOfItsPicture) {
  // The sign of the first level is a plain box, and level 21's drum a trampoline as wide as it.
  const std::set<std::pair<int, std::string>> drawnOtherwise = {{1, "beware.png"},
                                                                {21, "tambor.png"}};
  enterLevel(GetParam());
  const ShapeTable shapes = (levelDefinition(GetParam()).shapes == ShapeSetName::formas
                                 ? playtest::resources().formas
                                 : playtest::resources().formas_guiss)
                                .physicsData();
  // The binary search below needs these names in ascending order.
  const std::vector<std::string> outlined = shapes.names();
  // Keyed by the image's address and not by its file, since one body can have several fixtures and
  // two obstacles may show the same picture. Each list keeps the order in which the fixtures are
  // visited.
  std::map<const Image*, std::vector<platform::Fixture>> bodies;
  level()->shop().physics.forEachFixture([&](const Node& node, const platform::Fixture& fixture) {
    if (const auto* image = dynamic_cast<const Image*>(&node)) bodies[image].push_back(fixture);
  });
  int held = 0;
  for (const auto& [image, fixtures] : bodies) {
    // The stem drops the extension, so tambor.png is looked up as tambor; the exceptions above
    // keep the full file name.
    const std::string name = std::filesystem::path(image->file).stem();
    if (!std::ranges::binary_search(outlined, name) ||
        drawnOtherwise.contains({GetParam(), image->file})) {
      continue;
    }
    EXPECT_EQ(fixtures, shapes.get(name))
        << image->file << " at " << image->position().x << ", " << image->position().y;
    ++held;
  }
  // Without this count, a level whose pictures were all skipped would pass with nothing compared.
  EXPECT_GT(held, 0);
}

TEST(LevelTable, EveryLevelKeepsTheRulesAndFindsItsPicturesAndTune) {
  const std::filesystem::path assets = platform::assetsFolder();
  for (int number = 1; number <= kLevelCount; ++number) {
    const LevelDefinition& definition = levelDefinition(number);
    EXPECT_THAT(faultsOf(definition, number), testing::IsEmpty()) << number;
    // The files are gathered in one list, two for each sky and one for each tree layer, with the
    // instructions only where the level has them, so that a single loop can report a missing one
    // by level and name.
    std::vector<std::string_view> files = {definition.music, definition.piece.image};
    for (const Sky& sky : definition.backdrop.skies)
      files.insert(files.end(), {sky.left, sky.right});
    for (const TreeLayer& trees : definition.backdrop.trees) files.push_back(trees.image);
    if (definition.instructions) files.push_back(*definition.instructions);
    for (const std::string_view file : files) {
      EXPECT_TRUE(std::filesystem::exists(assets / file)) << number << ": " << file;
    }
  }
}

TEST(LevelTable, FindsEachFaultThatALevelCanHave) {
  using Break = void (*)(LevelDefinition&);
  // Each entry spoils one thing in the definition of level 1, which the test above holds to be
  // free of faults. The first works because faultsOf() is told to expect number 1. A lambda here
  // must capture nothing, or it would not convert to the plain function pointer.
  const std::vector<Break> breaks = {
      [](LevelDefinition& level) { level.number = 2; },
      [](LevelDefinition& level) { level.title = ""; },
      [](LevelDefinition& level) { level.music = ""; },
      [](LevelDefinition& level) { level.backdrop.skies.clear(); },
      [](LevelDefinition& level) {
        level.backdrop.skies.push_back({"bkg_izq_dia.png", ""});
      },
      [](LevelDefinition& level) { level.backdrop.trees.push_back({}); },
      [](LevelDefinition& level) { level.instructions = ""; },
      [](LevelDefinition& level) { level.hero.frameRepeat = 0; },
      [](LevelDefinition& level) { level.shot.quickEndDelay = -1ms; },
      [](LevelDefinition& level) { level.catapult.aimZone = {}; },
      [](LevelDefinition& level) {
        level.catapult.pullRange = {10, 10, 5, 20};
      },
      [](LevelDefinition& level) { level.piece.image = ""; },
      [](LevelDefinition& level) { level.piece.collector = ""; },
      [](LevelDefinition& level) { level.objects.emplace_back(); },
  };
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    // A fresh copy for each break keeps the faults from adding up, so the count must be exactly
    // one: the break is noticed, and it is not reported twice.
    LevelDefinition broken = levelDefinition(1);
    breaks[i](broken);
    EXPECT_EQ(faultsOf(broken, 1).size(), 1) << "break " << i;
  }
}

// testing::Range leaves out its end, hence the 1 added to take in the last level.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, kLevelCount + 1),
                         [](const auto& test) { return levelName(test.param); });

/// The recordings "levelNN-lose-<how>.txt".
std::vector<std::string> recordedLosses() {
  std::vector<std::string> names;
  // This runs while the tests are being registered, before the first of them starts, and it throws
  // if the folder does not exist.
  for (const auto& file : std::filesystem::directory_iterator(playtest::recordingsFolder())) {
    const std::string name = file.path().stem();
    if (name.find("-lose-") != std::string::npos) names.push_back(name);
  }
  // A directory is listed in no particular order; sorting keeps the order of the tests the same on
  // every machine.
  std::ranges::sort(names);
  return names;
}

class EveryLossAtOnce : public support::GameTest,
                        public testing::WithParamInterface<std::string> {};

TEST_P(EveryLossAtOnce, OpensOnePanelWithNoBonusAndNoCallToTapOverIt) {
  const auto recording =
      playtest::readRecording(playtest::recordingsFolder() / (GetParam() + ".txt"));
  enterLevel(recording.level);
  const Report report = Playthrough(*this, recording).finish();
  ASSERT_EQ(report.result, Outcome::lost);
  // Lives remain, so the loss came from something in the level and not from running out of shots.
  EXPECT_GT(level()->shots().lives(), 0);
  // The lives that are left earn nothing in a loss: the score and its file hold what was collected.
  const int earned = 5000 * report.coins + (level()->collectibles().isPieceTaken() ? 20000 : 0);
  EXPECT_EQ(report.score, earned);
  EXPECT_EQ(fileContent(bestScoreFileName(recording.level)), std::to_string(earned));
  // Twenty looks, 200 ms apart, cover four seconds, so a prompt or button that turns up late is
  // caught too. The panel and its sound are counted only after that, which also catches a second
  // opening.
  for (int look = 0; look < 20; ++look) {
    run(200ms);
    ASSERT_FALSE(reads("TAP TO CONTINUE") || button("PauseButton"));
  }
  EXPECT_EQ(placesOf("youlose.png").size(), 1U);
  EXPECT_THAT(heard(), testing::Contains("youlose.wav").Times(1));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLossAtOnce, testing::ValuesIn(recordedLosses()),
                         [](const auto& test) {
                           // GoogleTest accepts no hyphens in the name of a test, so level05-lose
                           // would become level05_lose.
                           std::string name = test.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

using Level14 = support::GameTest;

// Dorna swings up into the piece, which must stay in sight as she takes it, and its light must not
// wash her out.
TEST_F(Level14, DrawsThePieceOverDornaAndHerRopeAndItsLightUnderThem) {
  enterLevel(14);
  const std::vector<Ref<Node>> nodes = all<Node>();
  // The place in the list stands for the drawing order: a greater index is drawn later and so lies
  // on top. Nodes are matched by address, and one that is not in the list would get the list's
  // length, as if drawn last.
  const auto drawnAt = [&](const Node& node) {
    return std::ranges::find_if(nodes, [&](const Ref<Node>& each) { return &*each == &node; }) -
           nodes.begin();
  };
  const auto piece = drawnAt(*named(kPieceName));
  const auto dorna = drawnAt(*named(kFriendName));
  EXPECT_GT(piece, dorna);
  for (const Ref<Image>& image : all<Image>()) {
    if (image->file == "cuerda.png") {
      EXPECT_GT(piece, drawnAt(*image));
    }
    if (image->file == "brillo.png") {
      EXPECT_LT(drawnAt(*image), dorna);
    }
  }
}

using Level28 = support::GameTest;

// No shot can stop Dorna on the very line, so she is put there.
TEST_F(Level28, IsLostOnceTheFriendIsPastTheWorldsEndAndNotAtIt) {
  enterLevel(28);
  timeUntil([&] { return level()->isReadyToAim(); });
  // The order matters: the loss ends the level, so the place that must not lose, 960, has to be
  // tried before 960.1.
  for (const auto& [x, isLost] : {std::pair{960.0F, false}, {960.1F, true}}) {
    named(kFriendName)->moveTo({x, 20});
    runtime().step();
    EXPECT_EQ(shows("youlose.png"), isLost) << x;
  }
}

class Campaign : public support::GameTest {
 protected:
  void goToLevelSelect() {
    start(game());
    runUntilScene("mainmenu");
    press("PlayButton");
    runUntilScene("levels");
    run(300ms);
  }
};

TEST_F(Campaign, IsPlayedFromTheFirstSplashToNinetyStarsByTouchesAlone) {
  goToLevelSelect();
  press("Level1Button");
  for (int number = 1; number <= kLevelCount; ++number) {
    runUntilScene(levelName(number));
    const Report report = Playthrough(*this, recordingOf(number, "stars")).finish();
    // Only the win is asserted here; the stars are checked together at the end, where three for
    // each level must add up to 90.
    ASSERT_TRUE(report.isWon()) << report.toJson();
    run(600ms);
    press("NextButton");
  }
  // After the last level the next button leads back to the first.
  runUntilScene("level1");

  // The game is started anew before the stars are read, so they must have outlived the run that
  // earned them.
  relaunch();
  goToLevelSelect();
  EXPECT_TRUE(reads("90/90"));
  EXPECT_FALSE(shows("candado.png"));
  EXPECT_EQ(saved("opciones", "estrellas_totales"), 90);
}

}  // namespace
}  // namespace pelko
