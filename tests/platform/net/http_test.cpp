/*
 * Requests are sent with fetch() to small web servers inside the test, whose handlers echo,
 * redirect, stall or never stop. Each server listens while its object lives, and what matters is
 * either the response that comes back or the error that explains why none did. The check for
 * confidential addresses works on the text alone and needs no server.
 */
#include "platform/net/http.h"

#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/core/process.h"
#include "platform/storage/scratch_directory.h"
#include "support/web_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using support::WebServer;

TEST(Url, OnlyHttpsAndThisMachineAreConfidential) {
  // The scheme may be in capitals, and any address that begins with 127 is this machine.
  for (const char* url : {"https://social.example/x", "HTTPS://social.example",
                          "http://localhost:80", "http://127.4.5.6/", "http://[::1]:8080/"}) {
    EXPECT_TRUE(isConfidential(url)) << url;
  }
  // Several only look local: what stands before an @ is a user name, and a # ends the host, so the
  // last two both lead to social.example.
  for (const char* url :
       {"", "social.example", "http://social.example", "ftp://127.0.0.1", "http://128.0.0.1",
        "http://127.0.0.1.social.example", "http://localhost.example",
        "http://127.0.0.1@social.example", "http://social.example#@127.0.0.1"}) {
    EXPECT_FALSE(isConfidential(url)) << url;
  }
}

TEST(Http, FieldsArriveIntactInAQueryAndInABody) {
  const WebServer server([](const Request& request, Response& response) {
    response.body = fmt::format("{} {} {}", request.method, request.get_param_value("a&b"),
                                request.get_param_value("first"));
  });
  // The name and the value hold the very characters that separate or encode fields, so one left
  // unescaped would split the field or change it.
  const FormFields fields = {{"a&b", "1 + 1 = 100% ñ\n"}};
  // The query already in the address is kept and the fields are added to it. In the POST below
  // they travel in the body, and "first" is missing, which leaves the space at the end.
  EXPECT_EQ(fetch({.url = server.url() + "/?first=yes", .fields = fields}).body,
            "GET 1 + 1 = 100% ñ\n yes");
  EXPECT_EQ(fetch({.url = server.url(), .method = "POST", .fields = fields}).body,
            "POST 1 + 1 = 100% ñ\n ");
}

TEST(Http, GoesNowhereButWhereItIsSent) {
  const WebServer server(
      [](const Request&, Response& response) { response.set_redirect(support::kDeadEnd); });
  // The redirect itself is the answer; following it would give another status or an error.
  EXPECT_EQ(fetch({.url = server.url()}).status, 302);
  EXPECT_THAT(fetch({.url = "file://" PELKO_SOURCE_DIR "/packages.txt"}).error,
              testing::HasSubstr("Unsupported protocol"));
}

TEST(Http, RefusesATokenInTheClearOrWithALineBreak) {
  const WebServer server([](const Request&, Response&) { ADD_FAILURE() << "it was sent"; });
  // This address does reach the server, but does not say that it stays on this machine.
  const std::string roundabout = fmt::format("http://0.0.0.0:{}", server.port());
  EXPECT_THAT(fetch({.url = roundabout, .bearerToken = "secret"}).error,
              testing::HasSubstr("in the clear"));
  // The line break would end the header and make the rest of the token a header of its own.
  EXPECT_FALSE(fetch({.url = server.url(), .bearerToken = "secret\r\nX-Extra:1"}).hasArrived());
}

TEST(Http, DistrustsASelfSignedCertificate) {
  const ScratchDirectory scratch;
  const std::string pem = scratch.path() / "server.pem";
  // The certificate names the right address, so the only thing wrong with it is who signed it. Key
  // and certificate share one file, which is why the server gets the same path twice.
  Process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                   "ec_paramgen_curve:P-256", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem},
                  {.errors = true});
  ASSERT_EQ(openssl.wait(), 0);
  const WebServer server([](const Request&, Response&) {},
                         std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str()));
  EXPECT_THAT(fetch({.url = fmt::format("https://127.0.0.1:{}", server.port())}).error,
              testing::HasSubstr("certificate"));
}

TEST(Http, GivesUpOnASilentServerAndStopsReadingAnEndlessOne) {
  std::promise<void> testIsOver;
  const WebServer server(
      [over = testIsOver.get_future().share()](const Request& request, Response& response) {
        // Long enough for any client that keeps to its time-out, and not for ever.
        if (request.path == "/silent") return void(over.wait_for(5s));
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
          const std::string chunk(10'000, 'x');
          return sink.write(chunk.data(), chunk.size());
        });
      });
  EXPECT_FALSE(fetch({.url = server.url() + "/silent", .timeout = 1s}).hasArrived());
  // Refused at once, before the silent server can hold the call up.
  for (const auto timeout : {0s, -1s}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(fetch({.url = server.url() + "/silent", .timeout = timeout}).error,
              "No time-out is set");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  }
  // Lets a handler that is still waiting return now, so that the server need not sit out the five
  // seconds when it is destroyed.
  testIsOver.set_value();

  const HttpResponse endless = fetch({.url = server.url()});
  EXPECT_EQ(endless.status, 200);
  // Reading stops at 1,048,576 bytes, in the middle of the 105th chunk of 10,000, and what was
  // read is still delivered with its status.
  EXPECT_EQ(endless.body.size(), 1U << 20);
}

}  // namespace
}  // namespace platform
