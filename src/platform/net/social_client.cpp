/*
 * Logs the player in by the device flow and sends requests with the token that this yields. Each
 * login has a signal of its own, which becomes `events_` only when access is granted. A login that
 * fails or is cancelled thus leaves the earlier session, its token and its listener as they were.
 */
#include "platform/net/social_client.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/net/device_login.h"
#include "platform/net/http.h"

namespace platform {
namespace {

using Type = SocialEvent::Type;
using Phase = SocialEvent::Phase;

}  // namespace

SocialClient::SocialClient(Runtime& runtime, std::string host)
    : scope_(runtime), host_(std::move(host)) {}

void SocialClient::login(Scope& owner, const std::string& appId, const std::string& permission,
                         std::function<void(const SocialEvent&)> listener) {
  const auto events = std::make_shared<Events>();
  owner.on(*events, std::move(listener));

  const auto onResult = [this, events](const LoginResult& result) {
    if (result.outcome == LoginResult::Outcome::granted) {
      token_ = result.accessToken;
      events_ = events;
      events->emit({Type::session, Phase::login});
      return;
    }
    log("Cannot log in to the social network: {}",
        host_.empty() ? "this build names no host" : result.reason);
    const bool isDenied = result.outcome == LoginResult::Outcome::denied;
    // Goes to this login's own signal, since `events_` may still belong to an earlier one.
    events->emit({Type::session, isDenied ? Phase::loginCancelled : Phase::loginFailed});
  };
  startDeviceLogin(owner, {.authorizationUrl = urlOf("oauth/device_authorization"),
                           .tokenUrl = urlOf("oauth/token"),
                           .clientId = appId,
                           .permission = permission,
                           .onResult = onResult});
}

void SocialClient::request(const std::string& path, const std::string& method,
                           const FormFields& fields) {
  // `events_` is set together with the token, so it also tells whether a login has succeeded.
  if (!events_) {
    log("Cannot send {} to the social network: nobody is logged in", path);
    return;
  }
  // The signal is captured by value: if another login succeeds before the response comes, the
  // outcome still reaches the listener of the login that sent the request.
  const auto onResponse = [path, events = events_](const HttpResponse& response) {
    if (!response.isSuccess()) {
      log("Cannot send {} to the social network: {}", path,
          response.hasArrived() ? fmt::format("status {}", response.status) : response.error);
    }
    events->emit({Type::request, response.isSuccess() ? Phase::done : Phase::failed});
  };
  // Runs in the client's own scope, not in that of the login's owner.
  fetchInBackground(scope_,
                    {.url = urlOf(path), .method = method, .fields = fields, .bearerToken = token_},
                    onResponse);
}

std::string SocialClient::urlOf(const std::string& path) const {
  return host_.ends_with('/') ? host_ + path : host_ + '/' + path;
}

}  // namespace platform
