#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/storage/scratch_directory.h"

namespace support {

/// A real FTP server on a free loopback port, with one user who may do anything in `root()`.
/// Anonymous users may read there.
class FtpServer {
 public:
  static constexpr const char* kUser = "dorna@valley";
  static constexpr const char* kPassword = "car:rot %41@";

  FtpServer() {
    // The system's own Python is the one that sees the system's packages.
    const std::string command = std::string("exec /usr/bin/python3 '" PELKO_SOURCE_DIR) +
                                "/tests/support/ftp_server.py' '" + root().string() + "' '" +
                                kUser + "' '" + kPassword + "'";
    output_ = popen(command.c_str(), "r");
    if (!output_ || std::fscanf(output_, "%d %d", &process_, &port_) != 2) {
      throw std::runtime_error("cannot start the FTP server");
    }
  }
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  ~FtpServer() {
    kill(process_, SIGKILL);
    pclose(output_);
  }

  int port() const { return port_; }
  const std::filesystem::path& root() const { return root_.path(); }

 private:
  platform::ScratchDirectory root_;
  std::FILE* output_ = nullptr;
  pid_t process_ = 0;
  int port_ = 0;
};

}  // namespace support
