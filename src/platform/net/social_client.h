#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/url.h"
#include "platform/scope.h"

namespace platform {

struct SocialEvent {
  enum class Type { session, request };

  /// The first three belong to a session, the last two to a request.
  enum class Phase { login, loginFailed, loginCancelled, done, failed };

  Type type;
  Phase phase;

  friend bool operator==(SocialEvent, SocialEvent) = default;
};

/// The player's account on a social network. It never blocks a frame, does nothing until the first
/// login, and keeps the access token in memory only. Failures are logged.
class SocialClient {
 public:
  /// The host is a link such as "https://social.example", below which it serves
  /// "oauth/device_authorization" and "oauth/token". With an empty one every login fails.
  SocialClient(Runtime& runtime, std::string host);

  /// Has the player log in, in the browser; each call does so anew. The listener hears the outcome
  /// on a later frame, and then that of each request made under this login. The login and the
  /// listener end with `owner`, which must not outlive the client.
  void login(Scope& owner, const std::string& appId, const std::string& permission,
             std::function<void(const SocialEvent&)> listener);

  /// Sends a request under the latest successful login. It goes through even if that login's owner
  /// ends meanwhile.
  void request(const std::string& path, const std::string& method, const FormFields& fields);

 private:
  using Events = Signal<const SocialEvent&>;

  std::string urlOf(const std::string& path) const;

  Scope scope_;
  std::string host_;
  std::string token_;
  std::shared_ptr<Events> events_;
};

}  // namespace platform
