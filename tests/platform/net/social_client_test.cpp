/*
 * Runs SocialClient against a local web server that plays the service: it makes an offer, grants
 * or refuses tokens and takes posts. Test steps drive the game's clock through runUntil, while
 * serve records each request together with the game time at which it came. The results come back
 * in three ways, which the tests compare: the events given to the listener, the console text, and
 * the visits the server saw. The server's answers are set through plain fields before a login
 * begins.
 */
#include "platform/net/social_client.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "support/empty_stage.h"
#include "support/web_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using std::chrono::steady_clock;
using support::consoleOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Type = SocialEvent::Type;
using Phase = SocialEvent::Phase;

// Payload-free events, so that a whole session can be compared as a list.
constexpr SocialEvent kLoggedIn = {Type::session, Phase::login};
constexpr SocialEvent kLoginFailed = {Type::session, Phase::loginFailed};
constexpr SocialEvent kPosted = {Type::request, Phase::done};

class SocialClientTest : public testing::Test, public support::EmptyStage {
 protected:
  struct Visit {
    httplib::Request request;
    Duration time;
  };

  // Lets go of a handler that is still stalling in serve; this body runs before the members are
  // destroyed, and without it the loop there would have no end.
  ~SocialClientTest() override { isStalling = false; }

  /// Posts after a successful login, as the results panel does.
  void login(SocialClient& through) {
    // The lambda refers to the client itself, not to the parameter, so it stays valid after this
    // function returns for as long as that client lives.
    through.login(*scene, "123456789012345", "publish_stream", [&](const SocialEvent& event) {
      events.push_back(event);
      // Posts from within the listener, so a request must be possible as soon as the login is
      // announced. The comma, space and ampersand in the message would break a form that is not
      // encoded.
      if (event == kLoggedIn) through.request("me/feed", "POST", {{"message", "65,000 & more"}});
    });
  }

  // The limit of thirty seconds is real time, whereas isDone often waits for the game's clock. On
  // a timeout the test fails here but carries on, so later checks still report.
  void runUntil(const std::function<bool()>& isDone) {
    const auto deadline = steady_clock::now() + 30s;
    while (!isDone() && steady_clock::now() < deadline) {
      runtime.step();
      // Published after the step, so a visit carries the time of the last finished step.
      gameTime = runtime.clock.now();
      std::this_thread::sleep_for(200us);
    }
    EXPECT_TRUE(isDone());
  }

  // The count includes events from earlier logins unless the test clears them, and more than count
  // also ends the wait; callers therefore compare the whole list afterwards.
  std::string consoleUntilEvents(std::size_t count) {
    return consoleOf([&] { runUntil([&] { return events.size() >= count; }); });
  }

  // Returns a copy made under the lock, as the server may add visits meanwhile. A path that was
  // never visited gives an empty list.
  std::vector<Visit> visitsTo(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return visits[path];
  }

  // A path other than the two of the login counts as a post and gets feedStatus. The visit is
  // noted before any stalling, so a test can see a request that is still unanswered.
  void serve(const httplib::Request& request, httplib::Response& response) {
    {
      // The lock ends with this block, before the stalling loop; held any longer, it would block
      // visitsTo while the test waits for the stalled request to show up.
      const std::scoped_lock lock(mutex);
      visits[request.path].push_back({request, gameTime});
      if (request.path == "/oauth/device_authorization") {
        response.body = offer.dump();
      } else if (request.path != "/oauth/token") {
        response.status = feedStatus;
      } else if (refusals.empty()) {
        // Numbered tokens, secret-1, secret-2 and so on, tell logins apart. They share the word
        // secret with the device code, so one search of the console covers both.
        response.body = json{{"access_token", "secret-" + std::to_string(++tokenCount)}}.dump();
      } else {
        // In the device flow even "not yet" is an error answer with status 400; the client has to
        // look at the error name to know whether to go on.
        response.status = 400;
        response.body = json{{"error", refusals.front()}}.dump();
        refusals.pop_front();
      }
    }
    while (isStalling) std::this_thread::sleep_for(1ms);
  }

  // What the server says.
  json offer = {{"device_code", "secret-device"},
                {"user_code", "PELK-0001"},
                {"verification_uri", "https://social.example/device"},
                {"verification_uri_complete", "https://social.example/device?code=PELK-0001"},
                {"expires_in", 80'000},
                {"interval", 1}};
  // Given out one for each token request, from the front; once it is empty, the next request is
  // granted.
  std::deque<std::string> refusals;
  int feedStatus = 200;
  int tokenCount = 0;
  // Atomic because serve reads it outside the lock.
  std::atomic<bool> isStalling = false;

  std::mutex mutex;
  std::map<std::string, std::vector<Visit>> visits;
  std::atomic<Duration> gameTime{};
  // Declared after the state that serve uses, and so destroyed before it. It is optional so that a
  // test can take the server away.
  std::optional<support::WebServer> server{
      std::in_place, [this](const auto& request, auto& response) { serve(request, response); }};

  std::vector<SocialEvent> events;
  // Comes after the server, whose address it needs, and after events, which its listener writes
  // to.
  std::optional<SocialClient> client{std::in_place, runtime, server->url()};
  std::optional<Scope> scene{std::in_place, runtime};
};

TEST_F(SocialClientTest, LogsInAtTheServersPaceAndPosts) {
  offer["interval"] = 7;
  // Two refusals that mean "ask again", after which the third request is granted.
  refusals = {"authorization_pending", "slow_down"};
  login(*client);
  EXPECT_THAT(consoleUntilEvents(2),
              testing::AllOf(HasSubstr("PELK-0001"), Not(HasSubstr("secret"))));
  EXPECT_THAT(events, ElementsAre(kLoggedIn, kPosted));
  // The page that already contains the code is preferred to the plain one.
  EXPECT_THAT(opened, ElementsAre("https://social.example/device?code=PELK-0001"));

  const Visit start = visitsTo("/oauth/device_authorization").at(0);
  EXPECT_EQ(start.request.body, "client_id=123456789012345&scope=publish_stream");

  const std::vector<Visit> polls = visitsTo("/oauth/token");
  ASSERT_EQ(polls.size(), 3U);
  EXPECT_EQ(polls[0].request.params,
            (httplib::Params{{"grant_type", "urn:ietf:params:oauth:grant-type:device_code"},
                             {"device_code", "secret-device"},
                             {"client_id", "123456789012345"}}));
  EXPECT_GE(polls[0].time - start.time, 7s);
  EXPECT_GE(polls[1].time - polls[0].time, 7s);
  // After slow_down the interval grows by five seconds for the requests that follow: 7 + 5 = 12.
  EXPECT_GE(polls[2].time - polls[1].time, 12s);

  const httplib::Request post = visitsTo("/me/feed").at(0).request;
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.get_header_value("Authorization"), "Bearer secret-1");
  EXPECT_EQ(post.get_param_value("message"), "65,000 & more");
  // The login leaves nothing on disk, not even the documents folder.
  EXPECT_FALSE(std::filesystem::exists(runtime.documents));
}

TEST_F(SocialClientTest, TwoLoginsAtOncePostOnceEachUnderTheirOwnToken) {
  login(*client);
  login(*client);
  consoleUntilEvents(4);
  // Unordered, because the two logins may overtake each other.
  EXPECT_THAT(events, testing::UnorderedElementsAre(kLoggedIn, kLoggedIn, kPosted, kPosted));
  const std::vector<Visit> posts = visitsTo("/me/feed");
  ASSERT_EQ(posts.size(), 2U);
  EXPECT_NE(posts[0].request.get_header_value("Authorization"),
            posts[1].request.get_header_value("Authorization"));
}

TEST_F(SocialClientTest, ARefusedLoginPostsNothing) {
  refusals = {"access_denied", "expired_token"};
  // Events are not cleared between the rounds, so the second one waits for a total of two.
  for (const std::size_t count : {1, 2}) {
    login(*client);
    consoleUntilEvents(count);
  }
  EXPECT_THAT(events, ElementsAre(SocialEvent{Type::session, Phase::loginCancelled}, kLoginFailed));
  // With no login granted, the request stops at the client with a console line, and the server
  // sees no post.
  EXPECT_THAT(consoleOf([&] { client->request("me/feed", "POST", {}); }), HasSubstr("nobody"));
  EXPECT_THAT(visitsTo("/me/feed"), IsEmpty());
}

TEST_F(SocialClientTest, KeepsAskingALostServerUntilTheOfferExpires) {
  offer["expires_in"] = 20;
  login(*client);
  consoleOf([&] { runUntil([&] { return !opened.empty(); }); });
  const Duration start = runtime.clock.now();
  // From here on every token request fails to connect. That must not end the login; only the
  // expiry of the offer may.
  server.reset();
  EXPECT_THAT(consoleUntilEvents(1), HasSubstr("expired"));
  EXPECT_GE(runtime.clock.now() - start, 20s);
  EXPECT_THAT(events, ElementsAre(kLoginFailed));
}

TEST_F(SocialClientTest, OpensNothingForABadOffer) {
  const auto leadingTo = [](const json& page) {
    return json{{"device_code", "secret-device"}, {"verification_uri", page}};
  };
  // In turn: a local file, a word that a program would take for an option, a number for a page, an
  // offer without a device code, and JSON that is not an object.
  for (const json& bad : {leadingTo("file:///etc/passwd"), leadingTo("--help"), leadingTo(7),
                          json{{"verification_uri", "https://social.example"}}, json("nonsense")}) {
    offer = bad;
    events.clear();
    login(*client);
    consoleUntilEvents(1);
    EXPECT_THAT(events, ElementsAre(kLoginFailed)) << bad;
  }
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(SocialClientTest, FailsWithAConsoleLineWithoutASafeAndReachableHost) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "no host"}, {"http://social.example", "https"}, {support::kDeadEnd, "connect"}};
  for (const auto& [host, reason] : cases) {
    SocialClient other(runtime, host);
    events.clear();
    login(other);
    // The failure is already certain at this point, yet it has to arrive through a later step.
    EXPECT_THAT(events, IsEmpty()) << "the listener must not be called from within the login";
    EXPECT_THAT(consoleUntilEvents(1), HasSubstr(reason));
    EXPECT_THAT(events, ElementsAre(kLoginFailed));
  }
}

TEST_F(SocialClientTest, ReportsAPostThatIsTurnedDown) {
  feedStatus = 403;
  login(*client);
  EXPECT_THAT(consoleUntilEvents(2), testing::AllOf(HasSubstr("403"), Not(HasSubstr("secret"))));
  EXPECT_THAT(events, ElementsAre(kLoggedIn, SocialEvent{Type::request, Phase::failed}));
}

TEST_F(SocialClientTest, LeavingInMidLoginWaitsForNothingAndEndsIt) {
  isStalling = true;
  login(*client);
  // The request has reached the server and its answer is held back, so the login is truly in the
  // middle.
  runUntil([&] { return !visitsTo("/oauth/device_authorization").empty(); });

  const auto before = steady_clock::now();
  scene.reset();
  client.reset();
  run(Frames(2));
  // Waiting for the stalled answer would take for ever here, as only the line below releases it.
  EXPECT_LT(steady_clock::now() - before, 500ms);

  isStalling = false;
  // The end is worked out once, when the lambda is made. Ten seconds are ample for a late answer
  // to cause a token request at the offer's interval of one second.
  runUntil([&, end = runtime.clock.now() + 10s] { return runtime.clock.now() > end; });
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(visitsTo("/oauth/token"), IsEmpty());
}

TEST_F(SocialClientTest, APostOutlivesItsSceneButTheListenerDoesNot) {
  login(*client);
  consoleUntilEvents(1);
  // The post was requested inside the login event, so it is already on its way when the scene
  // goes; its done event then has no listener left.
  scene.reset();
  runUntil([&] { return !visitsTo("/me/feed").empty(); });
  runUntil([&, end = runtime.clock.now() + 10s] { return runtime.clock.now() > end; });
  EXPECT_THAT(events, ElementsAre(kLoggedIn));
}

}  // namespace
}  // namespace platform
