/*
 * Logs the player in through the OAuth device flow. An Attempt posts the request for an offer,
 * onOffer stores the code and the pace and opens the page, and then ask and onAnswer take turns
 * through askLater until an answer or the expiry settles it. Each step binds a shared pointer into
 * the one timer or request that follows. A step that calls onResult starts neither, so the attempt
 * then goes away by itself.
 */
#include "platform/net/device_login.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/runtime.h"
#include "platform/scope.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Outcome = LoginResult::Outcome;

constexpr auto kDefaultInterval = 5s;
constexpr auto kSlowDownStep = 5s;
constexpr auto kDefaultLifetime = 15min;

/// Empty if the reply has no such text.
std::string textOf(const json& reply, const char* key) {
  const auto found = reply.find(key);
  return found != reply.end() && found->is_string() ? found->get<std::string>() : "";
}

/// Kept between a second and a day, whatever the server says.
Duration secondsOf(const json& reply, const char* key, Duration fallback) {
  const auto found = reply.find(key);
  if (found == reply.end() || !found->is_number()) return fallback;
  // Clamping comes first, since a huge number would not fit an int. The cast drops the fraction:
  // 0.2 becomes 1 second, and 5.9 becomes 5.
  return std::chrono::seconds(static_cast<int>(std::clamp(found->get<double>(), 1.0, 86'400.0)));
}

json parse(const HttpResponse& response) {
  // A body that is not JSON gives a discarded value, in which find meets no key, so textOf returns
  // an empty text and the callers need no check of their own.
  return json::parse(response.body, nullptr, /*allow_exceptions=*/false);
}

/// The server's words in quotes and escaped, so that they stay on their line of the console.
std::string escaped(const std::string& text) {
  // dump throws on malformed UTF-8, so the text must come out of a parsed reply.
  return json(text).dump();
}

std::string describe(const HttpResponse& response) {
  if (!response.hasArrived()) return response.error;
  return fmt::format("status {}, error {}", response.status,
                     escaped(textOf(parse(response), "error")));
}

/// Only the owner's one timer or request keeps it alive, so it ends with the owner.
class Attempt : public std::enable_shared_from_this<Attempt> {
 public:
  Attempt(Scope& owner, DeviceLogin login) : owner_(owner), login_(std::move(login)) {}

  void begin() {
    if (!isConfidential(login_.authorizationUrl) || !isConfidential(login_.tokenUrl)) {
      // Put off to a timer, so that the result does not arrive inside the call of
      // startDeviceLogin.
      owner_.after(0ms, [self = shared_from_this()] { self->fail("the host is no https link"); });
      return;
    }
    post(login_.authorizationUrl, {{"client_id", login_.clientId}, {"scope", login_.permission}},
         &Attempt::onOffer);
  }

 private:
  void post(const std::string& url, FormFields fields, void (Attempt::*then)(const HttpResponse&)) {
    fetchInBackground(owner_, {.url = url, .method = "POST", .fields = std::move(fields)},
                      std::bind_front(then, shared_from_this()));
  }

  void onOffer(const HttpResponse& response) {
    const json offer = parse(response);
    deviceCode_ = textOf(offer, "device_code");
    if (!response.isSuccess() || deviceCode_.empty()) return fail(describe(response));

    std::string page = textOf(offer, "verification_uri_complete");
    if (page.empty()) page = textOf(offer, "verification_uri");
    // The desktop would open a file or start a program just as readily.
    if (!isWebLink(page)) return fail("the login page is no web link");

    interval_ = secondsOf(offer, "interval", kDefaultInterval);
    expiry_ = owner_.runtime().clock.now() + secondsOf(offer, "expires_in", kDefaultLifetime);
    log("To log in, confirm the code {} at {}", escaped(textOf(offer, "user_code")), escaped(page));
    owner_.runtime().device.openUrl(page);
    askLater();
  }

  void askLater() { owner_.after(interval_, std::bind_front(&Attempt::ask, shared_from_this())); }

  void ask() {
    // Tested before each request, so this also ends the retries after lost connections.
    if (owner_.runtime().clock.now() >= expiry_) return fail("the code has expired");
    post(login_.tokenUrl,
         {{"grant_type", "urn:ietf:params:oauth:grant-type:device_code"},
          {"device_code", deviceCode_},
          {"client_id", login_.clientId}},
         &Attempt::onAnswer);
  }

  void onAnswer(const HttpResponse& response) {
    const json answer = parse(response);
    const std::string token = textOf(answer, "access_token");
    const std::string error = textOf(answer, "error");
    if (response.isSuccess() && !token.empty()) {
      return login_.onResult({.outcome = Outcome::granted, .accessToken = token});
    }
    if (error == "access_denied") {
      return login_.onResult({.outcome = Outcome::denied, .reason = "the player said no"});
    }

    // The longer pace stays for the rest of the attempt: from 5 seconds, two lost connections make
    // 20, and one `slow_down` after that makes 25.
    if (!response.hasArrived()) {
      // The player may be half-way through the page, so a lost connection is given more time.
      interval_ *= 2;
    } else if (error == "slow_down") {
      interval_ += kSlowDownStep;
    } else if (error != "authorization_pending") {
      // Covers a reply without a readable error too, such as a success with no token.
      return fail(describe(response));
    }
    askLater();
  }

  // The outcome is left at its default, `failed`.
  void fail(std::string reason) const { login_.onResult({.reason = std::move(reason)}); }

  Scope& owner_;
  DeviceLogin login_;
  std::string deviceCode_;
  Duration interval_{};
  Duration expiry_{};
};

}  // namespace

void startDeviceLogin(Scope& owner, DeviceLogin login) {
  // shared_from_this needs an owning shared pointer. This one is dropped on return, when a timer
  // or request already holds the attempt.
  std::make_shared<Attempt>(owner, std::move(login))->begin();
}

}  // namespace platform
