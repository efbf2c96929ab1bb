#include "platform/net/ftp.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/net/transfer.h"
#include "platform/net/url.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

/// A line break would end the command and start one of the text's own choosing.
bool fitsInCommand(const std::string& text) {
  return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool isHostName(const std::string& host) {
  return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
  });
}

FtpResult run(const FtpAccount& account, const std::string& remoteFile, Transfer transfer) {
  if (!std::ranges::all_of(std::array{remoteFile, account.user, account.password}, fitsInCommand)) {
    return {.error = "The remote file's name or the login holds a line break"};
  }
  if (!isHostName(account.host)) return {.error = "Malformed host name"};
  // Asked for a folder, the server would send its listing in place of a file.
  if (remoteFile.empty() || remoteFile.ends_with('/')) return {.error = "No remote file is named"};

  const bool isIpv6 = account.host.find(':') != std::string::npos;
  transfer.protocol = Transfer::Protocol::ftp;
  transfer.url = fmt::format("ftp://{}:{}/{}", isIpv6 ? '[' + account.host + ']' : account.host,
                             account.port, percentEncode(remoteFile));
  transfer.user = account.user;
  transfer.password = account.password;
  transfer.patience = account.patience;
  transfer.lowestSpeed = account.lowestSpeed;
  transfer.timeLimit = account.timeLimit;
  TransferOutcome outcome = perform(transfer);
  return {outcome.error.empty(), std::move(outcome.error)};
}

}  // namespace

FtpResult ftpSend(const FtpAccount& account, const std::filesystem::path& localFile,
                  const std::string& remoteFile, FtpStore store) {
  // Opened without waiting, for a pipe would wait for a writer. A folder, a pipe or a device is
  // turned away before the server empties its file.
  const Descriptor file =
      Descriptor::opened(open(localFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!file || fstat(file.get(), &status) != 0) return {.error = "Cannot read the local file"};
  if (!S_ISREG(status.st_mode)) return {.error = "The local file is not a regular file"};

  const auto source = [&](std::span<char> buffer) -> std::optional<std::size_t> {
    while (true) {
      const ssize_t count = read(file.get(), buffer.data(), buffer.size());
      if (count >= 0) return count;
      if (errno != EINTR) return std::nullopt;
    }
  };
  return run(account, remoteFile, {.appends = store == FtpStore::append, .source = source});
}

FtpResult ftpReceive(const FtpAccount& account, const std::string& remoteFile,
                     const std::filesystem::path& localFile) {
  FileReplacement file(localFile);
  return ftpReceive(account, remoteFile, file);
}

FtpResult ftpReceive(const FtpAccount& account, const std::string& remoteFile,
                     FileReplacement& file) {
  FtpResult result;
  if (file.error().empty()) {
    result = run(account, remoteFile,
                 {.sink = [&](std::string_view bytes) { return file.append(bytes); }});
  }
  if (result.hasSucceeded) file.commit();
  if (!file.error().empty()) return {.error = "Cannot write the local file: " + file.error()};
  return result;
}

}  // namespace platform
