/*
 * Plays levels to a win or a loss and checks the result panel, the sounds, the saved progress, the
 * score files and the scenes its buttons lead to. winWith() is the common way to a win, and the
 * tests then read the panel or press on it. Score files outlive a level, so a later win in the
 * same test meets the best score of the earlier ones. The share button is tried against a local
 * web server that answers as the social network would.
 */
#include <future>

#include "support/level_test.h"
#include "support/web_server.h"

namespace pelko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResultsTest : public support::LevelTest {
 protected:
  using LevelTest::LevelTest;

  // First parks all the coins in a corner, then brings the wanted number and the piece within
  // reach of a short pull. Done the other way round, fill() would undo the placing. The last wait
  // gives the panel time to appear after the tap.
  void winWith(int coins) {
    definition.coins.fill({20, 20});
    putInReach(coins, true);
    begin();
    shoot(kShortPull);
    tapOn();
    run(1100ms);
  }
};

TEST_F(ResultsTest, CoinsEarnStarsAndLivesEarnABonus) {
  // The pairs lie on both sides of each step: the first star comes with 1 coin, the second with 4,
  // the third with 8. Coins rise through the loop, so each win is a new best and the file holds
  // its score.
  for (const auto& [coins, stars] :
       {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {10, 3}}) {
    winWith(coins);
    EXPECT_EQ(std::ssize(placesOf("star.png")), stars) << coins;
    EXPECT_EQ(saved("niveles", "nivel4_estrellas"), stars);
    // The 50,000 are 20,000 for the piece and 30,000 for the three lives left after one shot. Ten
    // coins add another 50,000.
    EXPECT_EQ(fileContent("level4.data"), std::to_string(50000 + 5000 * coins));
  }
  EXPECT_TRUE(reads("SCORE : 100,000"));
  EXPECT_THAT(tunes(), IsEmpty());
  EXPECT_EQ(heard().back(), "youwin.wav");

  // Two coins make 60,000, less than the 100,000 on file, so the panel shows both and the file
  // stays.
  winWith(2);
  EXPECT_TRUE(reads("SCORE : 60,000") && reads("Best Score For This Level: 100,000"));
  EXPECT_EQ(fileContent("level4.data"), "100000");
}

TEST_F(ResultsTest, ALossKeepsItsScoreButNoProgress) {
  // One coin and no piece: the shots can score 5,000 but cannot win.
  putInReach(1, false);
  begin();
  EXPECT_EQ(fileContent("level4.data"), "0");
  for (int shot = 0; shot < kLives; ++shot) {
    awaitHero();
    shoot(kShortPull);
    tapOn();
  }
  run(2s);
  EXPECT_TRUE(shows("youlose.png") && shows("lose20.png"));
  // The panel does not show the score of a loss, though the file below does receive it.
  EXPECT_FALSE(reads("SCORE : 5,000") || button("NextButton") || button("FacebookButton"));
  EXPECT_EQ(fileContent("level4.data"), "5000");
  EXPECT_FALSE(isUnlocked(game().niveles, 5));
}

TEST_F(ResultsTest, TheButtonsLeadOnAndTheLastLevelToTheFirst) {
  definition.number = 30;
  for (const auto& [id, target] : {std::pair{"MenuButton", "loadmainmenu"},
                                   {"RestartButton", "loadlevel30"},
                                   {"NextButton", "loadlevel1"}}) {
    winWith(0);
    press(id);
    EXPECT_NO_THROW(runUntilScene(target));
  }
}

TEST_F(ResultsTest, ABestScoreFileThatHoldsNoScoreCountsAsZeroAndIsKept) {
  const auto file = documents() / "level1.data";
  int damaged = 0;
  // Nothing, trailing letters, a sign, a fraction and a number too large for 64 bits. The text
  // must be a score as a whole; reading up to the first bad character would make 12 of 12x.
  for (const char* content : {"", "12x", "-5", "1.5", "99999999999999999999"}) {
    platform::writeFile(file, content);
    BestScore best(documents(), 1);
    EXPECT_EQ(best.value(), 0);
    best.offer(5000);
    EXPECT_EQ(fileContent("level1.data"), "5000");
    // The unreadable content is moved aside under a rising number, so an earlier damaged file is
    // not overwritten by the next.
    EXPECT_EQ(fileContent(fmt::format("level1.data.damaged-{}", ++damaged)), content);
  }

  std::filesystem::remove(file);
  // The link points to a file that does not exist. Saving must not put a plain file in the place
  // of the link.
  std::filesystem::create_symlink("nowhere", file);
  BestScore(documents(), 1).offer(5000);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

/// A social network that lets everybody in at once.
struct Network {
  std::promise<httplib::Params> feed;
  // One answer holds the fields for every step of the login, so the server need not tell requests
  // apart. Only the post to the feed is handed on, through a promise because the server answers on
  // a thread of its own. A second such post would throw, as a promise takes one value.
  support::WebServer server{[this](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/me/feed") feed.set_value(request.params);
    response.set_content(
        R"({"device_code": "d", "user_code": "u", "expires_in": 9999, "interval": 1,
      "verification_uri": "https://social.example", "access_token": "t", "token_type": "Bearer"})",
        "application/json");
  }};
};

// Network must stay the first base: bases are built in the order listed, and the server has to be
// running before its address is passed to ResultsTest.
class SharingTest : protected Network, public ResultsTest {
 protected:
  SharingTest() : ResultsTest({.socialHost = server.url()}) {}
};

TEST_F(SharingTest, TheShareButtonPostsTheFinalScore) {
  winWith(3);
  press("FacebookButton");
  auto post = feed.get_future();
  // The game has to keep stepping while the server is awaited. The loop gives up after 30,000
  // waits of a millisecond, about half a minute.
  for (int i = 0; i < 30'000 && post.wait_for(1ms) != std::future_status::ready; ++i)
    runtime().step();
  // Must stop the test on failure, since get() would otherwise block for ever.
  ASSERT_EQ(post.wait_for(0ms), std::future_status::ready);

  using testing::Pair;
  const std::string site(settings::kMakerSite);
  // The parameters are kept sorted by key, which is why the pairs stand in alphabetical order. The
  // 65,000 are 50,000 for the win plus three coins.
  EXPECT_THAT(
      post.get(),
      ElementsAre(
          Pair("caption",
               "'Pelko Murra - Lost Trinkets' Developed by Brisk Otter Games for Lantern Toons."),
          Pair("link", site),
          Pair("message", "Hey I've just scored a 65,000 on Pelko Murra - Lost Trinkets - Level 4"),
          Pair("name", "Download Pelko Murra - Lost Trinkets to Compete with Me!"),
          Pair("picture", site + "/pelko/lgfacebook.png")));
}

}  // namespace
}  // namespace pelko
