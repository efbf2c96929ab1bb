#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "helperlib/build_settings.h"
#include "platform/net/ftp.h"

namespace helper {

using platform::FtpResult;

struct FtpParams {
  std::string host{settings::kFtpHost};
  std::string user = "anonymous";
  std::string password;
  int port = 21;

  /// How long a whole transfer may take; 0 for as long as it keeps moving. A transfer that stays
  /// slower than 1 KB a second for 30 s gives up in any case.
  std::chrono::milliseconds timeLimit{};
};

struct FtpTransfer {
  struct Success {
    std::string path;
  };
  struct Failure {
    std::string error;
  };

  std::string remoteFile;

  /// To send: any path. To receive: a name in the documents directory.
  std::string localFile;

  /// One of them is called before the operation returns.
  std::function<void(const Success&)> onSuccess;
  std::function<void(const Failure&)> onError;

  /// Set by `download` to the full path of the local file.
  std::filesystem::path localPath;
};

/// Where to connect. It holds no connection: each transfer reads the fields anew, connects, and
/// blocks until it has ended.
class FtpConnection : public FtpParams {
 public:
  FtpConnection(FtpParams params, std::filesystem::path documents);

  /// Replace the remote file, or add to its end. The path that they report is `host` with
  /// `remoteFile` run straight on.
  FtpResult upload(const FtpTransfer& transfer) const;
  FtpResult append(const FtpTransfer& transfer) const;

  /// Reports `localPath`. If it fails, the local file stays as it was.
  FtpResult download(FtpTransfer& transfer) const { return receiveFile(transfer); }
  FtpResult download(FtpTransfer&& transfer) const { return receiveFile(transfer); }

 private:
  FtpResult sendFile(const FtpTransfer& transfer, platform::FtpStore store) const;
  FtpResult receiveFile(FtpTransfer& transfer) const;
  platform::FtpAccount account() const {
    return {.host = host, .port = port, .user = user, .password = password, .timeLimit = timeLimit};
  }

  std::filesystem::path documents_;
};

}  // namespace helper
