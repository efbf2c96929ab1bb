#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform {

/// One exchange with a server: what the HTTP and FTP clients have in common. Certificates are
/// verified and redirects are not followed. A field that is left empty is not used.
struct Transfer {
  enum class Protocol { web, ftp };

  /// A link of any other protocol is refused.
  Protocol protocol = Protocol::web;
  std::string url;

  /// How long the server may keep the client waiting, which must be set, and how long the whole may
  /// take, 0 for as long as it keeps moving.
  std::chrono::seconds patience{};
  std::chrono::milliseconds timeLimit{};

  /// Bytes a second that the transfer must keep up over any span of `patience`. Left at 0, it ends
  /// only if the server falls silent for that long.
  long lowestSpeed = 0;

  /// HTTP only.
  std::string method;
  std::optional<std::string> form;
  std::string bearerToken;

  /// FTP only.
  std::string user;
  std::string password;
  bool appends = false;

  /// Fills the buffer with the next bytes to upload and returns their number: 0 at the end, absent
  /// to give up.
  std::function<std::optional<std::size_t>(std::span<char>)> source;

  /// Takes the next bytes that were received, and returns false to give up.
  std::function<bool(std::string_view)> sink;

  /// Lets another thread end the transfer, within about a second.
  std::stop_token stop;
};

struct TransferOutcome {
  /// The status of the server's last reply; 0 if it gave none.
  int status = 0;

  /// Empty if the transfer ran to its end. It quotes neither the request nor the server, so it
  /// holds no secret.
  std::string error;
};

/// Blocks until the transfer has ended. Any thread may call it.
TransferOutcome perform(const Transfer& transfer);

/// A thread that nobody joins holds this while it works. The process then waits a moment for it
/// on exit, before the network libraries are torn down under its feet.
std::shared_ptr<void> holdNetwork();

}  // namespace platform
