#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/process.h"
#include "platform/storage/scratch_directory.h"

namespace support {

/// A real FTP server on a free loopback port, with one user who may do anything in `root()`.
/// Anonymous users may read there.
class FtpServer {
 public:
  static constexpr const char* kUser = "dorna@valley";
  static constexpr const char* kPassword = "car:rot %41@";

  /// Where its replies send the client for the data.
  enum class DataAddress { itself, elsewhere };

  explicit FtpServer(DataAddress data = DataAddress::itself)
      : server_({"/usr/bin/python3", std::string(PELKO_SOURCE_DIR) + "/tests/support/ftp_server.py",
                 root().string(), kUser, kPassword,
                 data == DataAddress::elsewhere ? "elsewhere" : "itself"},
                {.output = true}) {
    // The system's own Python, named above, is the one that sees the system's packages.
    const std::string line = server_.channel().readLine().value_or("");
    if (std::sscanf(line.c_str(), "%*d %d", &port_) != 1) {
      throw std::runtime_error("cannot start the FTP server");
    }
  }
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  int port() const { return port_; }
  const std::filesystem::path& root() const { return root_.path(); }

 private:
  platform::ScratchDirectory root_;
  platform::Process server_;
  int port_ = 0;
};

}  // namespace support
