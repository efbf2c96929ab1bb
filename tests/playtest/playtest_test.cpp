/*
 * Plays recorded shots through the game and checks the tools built on that: the text form of
 * recordings, replays, imitated human error, the solver and the views of a scene. A recording is a
 * level with its shots, each a wait, an x and a y. It is replayed as it stands, or varied into
 * neighbours and hand repeats, which can be played in bulk by several workers. Much rests on
 * repeatability: the same seed must give the same shots, and the number of workers must not change
 * a result.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/catapult.h"
#include "levels/levels.h"
#include "playtest/hand.h"
#include "playtest/inspect.h"
#include "playtest/solver.h"
#include "support/game_test.h"

namespace playtest {
namespace {

using testing::HasSubstr;

TEST(Recordings, SurviveTheirTextAndHaveSeventyFiveNeighbours) {
  const Recording recording = {12, {{5, 10, 300}, {1, 478, 2}}};
  // The comment, the Windows line ending and the blank line in front must all be skipped.
  EXPECT_EQ(parseRecording("# A comment\r\n\n" + toText(recording), "test"), recording);
  const auto neighbours = neighboursOf(recording);
  // The set drops duplicates, so this counts distinct neighbours. The first one moves both shots
  // by -1 in wait and -2 in x and y; whole steps up to the opposite ends make 3 * 5 * 5 = 75. The
  // second shot lies so near the corner that x just reaches 478 + 2 = 480 and y just reaches 2 - 2
  // = 0, so that no two neighbours merge at the edge.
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
    // The lambda takes a copy under the same name because not every compiler lets a lambda capture
    // a structured binding directly.
    EXPECT_THAT([text = text] { parseRecording(text, "test"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(place)))
        << text;
  }
}

TEST(Replay, ReportsLevelsThatAreOpenLostAndWon) {
  // One such miss leaves level 1 open, and four of them lose it.
  const Shot miss = {0, 100, 210};
  EXPECT_EQ(replay(resources(), {1, {miss}}).toJson(),
            R"({"level":1,"result":"open","score":0,"coins":0,"stars":0})");
  EXPECT_THAT(replay(resources(), {1, {miss, miss, miss, miss}}).toJson(), HasSubstr(R"("lost")"));
  EXPECT_THAT(replay(resources(), recordingOf(1, "win")).toJson(), HasSubstr(R"("won")"));
}

TEST(Hand, RepeatsEachShotWithItsOwnErrorTheSameWayForTheSameSeed) {
  // The first shot has room for errors in x, while the second sits by the corner, where x must
  // stop at 480 and y at 0.
  const Recording recording = {12, {{5, 10, 300}, {1, 478, 2}}};
  const auto repeats = handRepeatsOf(recording, 200, 1);
  EXPECT_EQ(repeats, handRepeatsOf(recording, 200, 1));
  EXPECT_NE(repeats, handRepeatsOf(recording, 200, 2));

  std::set<int> xErrors;
  std::set<int> waitErrors;
  int shotsAlike = 0;
  for (const Recording& repeat : repeats) {
    ASSERT_EQ(repeat.level, 12);
    ASSERT_EQ(repeat.shots.size(), 2U);
    const auto& [first, second] = std::pair(repeat.shots[0], repeat.shots[1]);
    xErrors.insert(first.x - 10);
    waitErrors.insert(first.wait - 5);
    EXPECT_LE(std::abs(first.y - 300), 4);
    // An error of up to 4 either way would allow x from 474 to 482 and y from -2 to 6; the stage
    // cuts these to 480 and 0.
    EXPECT_TRUE(second.x >= 474 && second.x <= 480 && second.y >= 0 && second.y <= 6);
    EXPECT_TRUE(first.wait >= 0 && second.wait >= 0 && second.wait <= 11);
    // Counts the repeats in which both shots are off by the same amounts. Errors drawn for each
    // shot separately agree only by chance, so few of the 200 may match.
    if (second.x - 478 == first.x - 10 && second.y - 2 == first.y - 300) ++shotsAlike;
  }
  // All whole errors from -4 to 4 have to turn up, which makes nine.
  EXPECT_EQ(xErrors.size(), 9U);
  // A wait of 5 can shrink by 5 at most, since no wait goes below 0.
  EXPECT_EQ(*waitErrors.begin(), -5);
  EXPECT_EQ(*waitErrors.rbegin(), 10);
  EXPECT_LT(shotsAlike, 20);
}

TEST(Hand, LetsFirstShotsGoAllOverTheAreaWhereTheHeroIsDrawnBack) {
  for (const int level : {1, 22}) {
    const platform::Rect area = pelko::releaseArea(pelko::levelDefinition(level).catapult);
    const auto shots = firstShotsOf(level, 2000, 1);
    EXPECT_EQ(shots, firstShotsOf(level, 2000, 1));
    // Starts inside out, with the left edge at the area's right and the top at its bottom, so that
    // the first shot sets all four edges and later ones only widen them.
    platform::Rect reached = {area.right, area.bottom, area.left, area.top};
    for (const Recording& shot : shots) {
      ASSERT_EQ(shot.shots.size(), 1U);
      const Shot& first = shot.shots.front();
      ASSERT_TRUE(area.contains(first.target())) << first.x << " " << first.y;
      EXPECT_TRUE(first.wait >= 1 && first.wait <= 180);
      reached = {std::min(reached.left, first.target().x), std::min(reached.top, first.target().y),
                 std::max(reached.right, first.target().x),
                 std::max(reached.bottom, first.target().y)};
    }
    // Adds up the strips that no shot reached on the left and on the right; together they may be 4
    // wide at most.
    EXPECT_LE(reached.left - area.left + area.right - reached.right, 4) << level;
    EXPECT_LE(reached.top - area.top + area.bottom - reached.bottom, 4) << level;
  }
}

TEST(Hand, TalliesWinsLossesAtOnceOpenEndsAndTheKey) {
  Trials trials(resources());
  const Shot miss = {0, 100, 210};
  const Recording horn = recordingOf(9, "lose-horn");
  const Tally found = tally(trials, {recordingOf(9, "win"), horn, {9, {miss}}});
  // In level 9 all three recordings count as having reached the key, even the lone miss. In level
  // 26 below, only one of the two does.
  EXPECT_EQ(std::tuple(found.won, found.lost, found.open, found.keyReached),
            std::tuple(1, 1, 1, 3));
  const Tally key = tally(trials, {recordingOf(26, "win"), {26, {miss}}});
  EXPECT_EQ(std::tuple(key.won, key.open, key.keyReached), std::tuple(1, 1, 1));
}

TEST(Solver, FindsWhatAFreshReplayConfirms) {
  Solver solver(resources(), 1, 100);
  const auto solution = solver.findThreeStars();
  ASSERT_TRUE(solution);
  // Replays the recording apart from the solver, so that nothing the solver carries over between
  // its own plays can flatter the result.
  EXPECT_EQ(replay(resources(), solution.value_or(Solution{}).recording).stars, 3);
}

TEST(Solver, FindsTheSameOnOneWorkerAsOnTen) {
  // Ten workers play the neighbours of two candidates side by side. In level 9 no win has all its
  // neighbours win, so every candidate is weighed; in level 1 one soon does, and the weighing
  // stops.
  const auto solve = [](std::size_t workers) {
    Solver steady(resources(), 9, 100, workers);
    Solver starry(resources(), 1, 100, workers);
    std::vector<std::pair<Recording, int>> found;
    for (const auto& solution : {steady.findWin(), starry.findThreeStars()}) {
      found.emplace_back(solution.value_or(Solution{}).recording,
                         solution.value_or(Solution{}).winningNeighbours);
    }
    return found;
  };
  const auto alone = solve(1);
  EXPECT_EQ(solve(10), alone);
  EXPECT_LT(alone[0].second, 75);
  EXPECT_EQ(alone[1].second, 75);
}

TEST(Trials, FindTheSameOnOneWorkerAsOnSeveral) {
  // Shots all over the stage, which end in many ways.
  std::vector<Recording> recordings;
  // Six values of x, 10 to 460, times four of y, 40 to 310, make 24 recordings; the two added
  // below bring them to 26.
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
    // Results must come back in the order of the recordings, whichever worker finishes first.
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
  // Guards the comparison above against proving nothing: if all shots ended alike, equal results
  // would say little.
  EXPECT_GE(routes.size(), 5U);
  EXPECT_TRUE(alone.back().report.isWon() || alone[alone.size() - 2].report.isWon());
}

TEST(Trials, PassOnWhatAWorkerCouldNotPlayAndGoOn) {
  Trials trials(resources(), 2);
  // Level 31 does not exist. The error has to reach the caller of run, and the same trials must
  // still play the next recording.
  EXPECT_THROW(trials.run({{31, {{0, 100, 210}}}}), std::runtime_error);
  EXPECT_TRUE(trials.run({recordingOf(1, "win")}).front().report.isWon());
}

TEST(Inspect, DumpsPicturesInWorldCoordinatesAndDrawsTheWholeWorld) {
  using nlohmann::json;
  // An x of 940 lies far beyond a stage 480 wide, so the place is counted in the world and not on
  // the screen. The whole object is compared, so a further key in the dump would fail the test
  // too.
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
  // The picture is twice as wide as the 480 asked for, since it takes in the world beyond the
  // first screen.
  EXPECT_EQ(plain.width, 960);
  EXPECT_NE(plain.pixels, look(resources(), options).pixels);
}

}  // namespace
}  // namespace playtest
