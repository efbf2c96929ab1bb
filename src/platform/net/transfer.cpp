#include "platform/net/transfer.h"

#include <algorithm>
#include <thread>

#include <curl/curl.h>

#include "platform/net/url.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestWaitOnExit = 2s;

/// libcurl's process-wide state. It is set up on first use, so a run offline never pays for it.
struct Network {
  Network() { curl_global_init(CURL_GLOBAL_DEFAULT); }

  ~Network() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitOnExit;
    while (hold.use_count() > 1 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
    }
  }

  const std::shared_ptr<void> hold = std::make_shared<char>();
};

std::size_t onRead(char* buffer, std::size_t /*one*/, std::size_t size, const Transfer* transfer) {
  return transfer->source({buffer, size}).value_or(CURL_READFUNC_ABORT);
}

std::size_t onWrite(char* bytes, std::size_t /*one*/, std::size_t size, const Transfer* transfer) {
  return !transfer->sink || transfer->sink({bytes, size}) ? size : 0;
}

int onProgress(const Transfer* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return transfer->stop.stop_requested() ? 1 : 0;
}

void setLimits(CURL* curl, const Transfer& transfer) {
  const bool isFtp = transfer.protocol == Transfer::Protocol::ftp;
#if CURL_AT_LEAST_VERSION(7, 85, 0)
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, isFtp ? "ftp" : "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS,
                   static_cast<long>(isFtp ? CURLPROTO_FTP : CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // What is meant for this machine must not leave it for a proxy that the environment names.
  if (isLoopback(transfer.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");

  const long patience = transfer.patience.count();
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, patience);
  curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, patience);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, std::max(transfer.lowestSpeed, 1L));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, patience);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeLimit.count()));
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

void setHttpOptions(CURL* curl, const Transfer& transfer) {
  if (!transfer.method.empty()) {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, transfer.method.c_str());
  }
  if (transfer.form) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.form->c_str());
  if (!transfer.bearerToken.empty()) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
    curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, transfer.bearerToken.c_str());
  }
}

void setFtpOptions(CURL* curl, const Transfer& transfer) {
  curl_easy_setopt(curl, CURLOPT_USERNAME, transfer.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, transfer.password.c_str());
  curl_easy_setopt(curl, CURLOPT_APPEND, transfer.appends ? 1L : 0L);
  // The whole path goes to the server as the argument of the command.
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  // The data connection goes to the server that was asked, whatever address its reply names: a
  // server could otherwise send the client to any machine in its network.
  curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
}

}  // namespace

std::shared_ptr<void> holdNetwork() {
  static const Network network;
  return network.hold;
}

TransferOutcome perform(const Transfer& transfer) {
  // libcurl takes 0 for no limit at all, and a server that never answers would hold the caller for
  // ever.
  if (transfer.patience <= 0s || transfer.timeLimit < 0ms) return {.error = "No time-out is set"};
  const auto hold = holdNetwork();
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(),
                                                                  curl_easy_cleanup);
  CURL* curl = owner.get();
  if (!curl) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  setLimits(curl, transfer);
  if (transfer.protocol == Transfer::Protocol::ftp) {
    setFtpOptions(curl, transfer);
  } else {
    setHttpOptions(curl, transfer);
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  if (transfer.source) {
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
  }

  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return {static_cast<int>(status), result == CURLE_OK ? "" : curl_easy_strerror(result)};
}

}  // namespace platform
