#include <set>
#include <string>
#include <vector>

#include "playtest/inspect.h"
#include "playtest/solver.h"
#include "support/game_test.h"

namespace playtest {
namespace {

using testing::HasSubstr;

TEST(Recordings, SurviveTheirTextAndHaveSeventyFiveNeighbours) {
  const Recording recording = {12, {{5, 10, 300}, {1, 478, 2}}};
  EXPECT_EQ(parseRecording("# A comment\r\n\n" + toText(recording), "test"), recording);
  const auto neighbours = neighboursOf(recording);
  EXPECT_EQ(std::set(neighbours.begin(), neighbours.end()).size(), 75U);
  EXPECT_EQ(neighbours.front(), (Recording{12, {{4, 8, 298}, {0, 476, 0}}}));
}

TEST(Recordings, AMalformedOneIsRefusedWithItsLine) {
  for (const auto& [text, place] : {std::pair{"", "test:1:"},
                                    {"shot 1 2 3", "test:1:"},
                                    {"level 31", "test:1:"},
                                    {"level 1\nshot 1 2", "test:2:"},
                                    {"level 1\n\nshot 1 2 3 4", "test:3:"},
                                    {"level 1\nshot -1 2 3", "test:2:"},
                                    {"level 1\nshot 1 481 3", "test:2:"},
                                    {"level 1\nshot 1 2.5 3", "test:2:"},
                                    {"level 1\nlevel 2", "test:2:"}}) {
    EXPECT_THAT([text = text] { parseRecording(text, "test"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(place)))
        << text;
  }
}

TEST(Replay, ReportsLevelsThatAreOpenLostAndWon) {
  const Shot miss = {0, 100, 210};
  EXPECT_EQ(replay(resources(), {1, {miss}}).toJson(),
            R"({"level":1,"result":"open","score":0,"coins":0,"stars":0})");
  EXPECT_THAT(replay(resources(), {1, {miss, miss, miss, miss}}).toJson(), HasSubstr(R"("lost")"));
  EXPECT_THAT(replay(resources(), recordingOf(1, "win")).toJson(), HasSubstr(R"("won")"));
}

TEST(Solver, FindsWhatAFreshReplayConfirms) {
  Solver solver(resources(), 1, 100);
  const auto solution = solver.findThreeStars();
  ASSERT_TRUE(solution);
  EXPECT_EQ(replay(resources(), solution.value_or(Solution{}).recording).stars, 3);
}

TEST(Trials, FindTheSameOnOneWorkerAsOnSeveral) {
  // Shots all over the stage, which end in many ways.
  std::vector<Recording> recordings;
  for (int x = 10; x < 480; x += 90) {
    for (int y = 40; y < 320; y += 90) recordings.push_back({9, {{20, x, y}}});
  }
  recordings.push_back(recordingOf(1, "win"));
  recordings.push_back(recordingOf(7, "stars"));

  const std::vector<Trial> alone = Trials(resources(), 1).run(recordings);
  const std::vector<Trial> together = Trials(resources(), 3).run(recordings);
  ASSERT_EQ(alone.size(), recordings.size());
  ASSERT_EQ(together.size(), recordings.size());
  std::set<std::string> routes;
  for (std::size_t i = 0; i < recordings.size(); ++i) {
    EXPECT_EQ(alone[i].recording, recordings[i]);
    EXPECT_EQ(together[i].recording, recordings[i]);
    EXPECT_EQ(together[i].report, alone[i].report);
    EXPECT_EQ(together[i].isGateOpen, alone[i].isGateOpen);
    EXPECT_EQ(together[i].miss, alone[i].miss);
    EXPECT_EQ(together[i].route, alone[i].route);
    if (alone[i].report.isWon()) {
      EXPECT_EQ(alone[i].report, replay(resources(), recordings[i]));
    }
    routes.insert(alone[i].route + (alone[i].report.isWon() ? " won" : ""));
  }
  EXPECT_GE(routes.size(), 5U);
  EXPECT_TRUE(alone.back().report.isWon() || alone[alone.size() - 2].report.isWon());
}

TEST(Trials, PassOnWhatAWorkerCouldNotPlayAndGoOn) {
  Trials trials(resources(), 2);
  EXPECT_THROW(trials.run({{31, {{0, 100, 210}}}}), std::runtime_error);
  EXPECT_TRUE(trials.run({recordingOf(1, "win")}).front().report.isWon());
}

TEST(Inspect, DumpsPicturesInWorldCoordinatesAndDrawsTheWholeWorld) {
  using nlohmann::json;
  EXPECT_THAT(json::parse(dump(resources(), "level22")),
              testing::Contains(json{{"image", "roca_der.png"},
                                     {"myName", "roca"},
                                     {"x", 940},
                                     {"y", 260},
                                     {"width", 275},
                                     {"height", 150},
                                     {"rotation", -35}}));
  EXPECT_THROW(dump(resources(), "level31"), std::runtime_error);

  LookOptions options = {.scene = "level2", .width = 480, .height = 320};
  const platform::Snapshot plain = look(resources(), options);
  options.showsOutlines = true;
  EXPECT_EQ(plain.width, 960);
  EXPECT_NE(plain.pixels, look(resources(), options).pixels);
}

}  // namespace
}  // namespace playtest
