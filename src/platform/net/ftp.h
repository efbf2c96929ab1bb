#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// Plain FTP in binary and passive mode. Each call connects, logs in, moves one file and hangs up,
// and blocks until then.
namespace platform {

struct FtpAccount {
  std::string host;
  int port = 21;
  std::string user;
  std::string password;

  /// How long the server may stay silent, or send less than `lowestSpeed`, by the wall clock. A
  /// transfer without it, 0 or less, is refused.
  std::chrono::seconds patience{30};

  /// Bytes a second. Without it a server that trickles could hold a transfer for ever.
  long lowestSpeed = 1024;

  /// For the whole transfer, by the wall clock; 0 for none.
  std::chrono::milliseconds timeLimit{};
};

struct FtpResult {
  bool hasSucceeded = false;

  /// Why it failed. It never holds the password.
  std::string error;
};

class FileReplacement;

enum class FtpStore { replace, append };

/// `remoteFile` is the argument of the FTP command, as it stands. Only a regular file is sent: a
/// pipe or a device could keep the transfer waiting, or sending, for ever.
FtpResult ftpSend(const FtpAccount& account, const std::filesystem::path& localFile,
                  const std::string& remoteFile, FtpStore store);

/// The local file is replaced whole or not at all.
FtpResult ftpReceive(const FtpAccount& account, const std::string& remoteFile,
                     const std::filesystem::path& localFile);

/// Into a replacement made by the caller, which it commits if the transfer succeeds.
FtpResult ftpReceive(const FtpAccount& account, const std::string& remoteFile,
                     FileReplacement& localFile);

}  // namespace platform
