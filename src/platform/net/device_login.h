#pragma once

#include <functional>
#include <string>

namespace platform {

class Scope;

struct LoginResult {
  enum class Outcome { granted, denied, failed };

  Outcome outcome = Outcome::failed;

  /// Only when granted.
  std::string accessToken;

  /// For the console, when not granted. It holds no secret.
  std::string reason;
};

struct DeviceLogin {
  /// Both must be confidential links, or nothing is sent.
  std::string authorizationUrl;
  std::string tokenUrl;

  std::string clientId;
  std::string permission;
  std::function<void(const LoginResult&)> onResult;
};

/// Runs the OAuth 2.0 device login (RFC 8628): opens the server's page in the player's browser and
/// asks the server at its own pace, in game time, until the player has decided or the offer has
/// expired. The result comes once, on a later frame, unless `owner` ends first.
void startDeviceLogin(Scope& owner, DeviceLogin login);

}  // namespace platform
