/*
 * Sends and receives files over FTP, one blocking transfer a call. Sending and receiving both end
 * in `report`, which calls the matching callback and then returns the same result to the caller.
 */
#include "helperlib/ftp_connection.h"

#include <utility>

#include "helperlib/paths.h"
#include "platform/storage/files.h"

namespace helper {
namespace {

// Both callbacks may be empty; the result is returned either way. `path` is used only on success.
FtpResult report(const FtpTransfer& transfer, FtpResult result, const std::string& path) {
  if (result.hasSucceeded) {
    if (transfer.onSuccess) transfer.onSuccess({path});
  } else if (transfer.onError) {
    transfer.onError({result.error});
  }
  return result;
}

}  // namespace

FtpConnection::FtpConnection(FtpParams params, std::filesystem::path documents)
    : FtpParams(std::move(params)), documents_(std::move(documents)) {}

FtpResult FtpConnection::upload(const FtpTransfer& transfer) const {
  return sendFile(transfer, platform::FtpStore::replace);
}

FtpResult FtpConnection::append(const FtpTransfer& transfer) const {
  return sendFile(transfer, platform::FtpStore::append);
}

FtpResult FtpConnection::sendFile(const FtpTransfer& transfer, platform::FtpStore store) const {
  return report(transfer, ftpSend(account(), transfer.localFile, transfer.remoteFile, store),
                host + transfer.remoteFile);
}

FtpResult FtpConnection::receiveFile(FtpTransfer& transfer) const {
  // The file is written where its name led when it was checked, however the name changes meanwhile.
  const auto name = nameWithin(transfer.localFile);
  // Without a valid name the place is not looked up, and either failure ends the call before it
  // connects.
  auto place = name ? placeWithin(documents_, transfer.localFile) : std::nullopt;
  if (!name || !place) {
    transfer.localPath.clear();
    return report(transfer, {.error = "Cannot write that file in the documents directory"}, {});
  }
  // Set before the transfer, so it stays set if the transfer fails. Only a refused name leaves it
  // empty.
  transfer.localPath = documents_ / *name;
  // `file` works in the folder that `place` holds, so `place` is declared first and outlives it.
  platform::FileReplacement file(place->folder.get(), place->name);
  return report(transfer, ftpReceive(account(), transfer.remoteFile, file), transfer.localPath);
}

}  // namespace helper
