#include "platform/net/ftp.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/net/transfer.h"
#include "platform/net/url.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

/// What keeps the text out of an FTP command, if anything: a line break would end the command and
/// start one of the text's own choosing, and the command would end at a zero byte.
std::optional<std::string_view> unfitForCommand(const std::string& text) {
  if (text.find_first_of("\r\n") != std::string::npos) return "a line break";
  if (text.find('\0') != std::string::npos) return "a zero byte";
  return std::nullopt;
}

bool isHostName(const std::string& host) {
  return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
  });
}

FtpResult run(const FtpAccount& account, const std::string& remoteFile, Transfer transfer) {
  const std::pair<const char*, const std::string&> texts[] = {
      {"The remote file's name", remoteFile},
      {"The user name", account.user},
      {"The password", account.password}};
  for (const auto& [what, text] : texts) {
    if (const auto unfit = unfitForCommand(text)) {
      return {.error = fmt::format("{} holds {}", what, *unfit)};
    }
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
  if (!file) return {.error = "Cannot read the local file"};
  if (!isRegularFile(file.get())) return {.error = "The local file is not a regular file"};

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
