/*
 * Checks an HTTP request, runs it through `perform` and turns the outcome into a response.
 * `fetchUntil` does this for both entry points: `fetch` calls it on the caller's thread,
 * `fetchInBackground` on a detached one. There a listener on the frame signal polls the future, so
 * the callback runs where that signal is emitted, not on the request's thread.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include "platform/net/transfer.h"
#include "platform/runtime.h"
#include "platform/scope.h"

namespace platform {
namespace {

constexpr std::size_t kLargestBody = 1 << 20;

/// A space or a line break would let the text add to the request's header.
bool isOneWord(const std::string& text) {
  return std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

HttpResponse fetchUntil(const std::stop_token& stop, const HttpRequest& request) {
  if (!isOneWord(request.method) || !isOneWord(request.bearerToken)) {
    return {.error = "Malformed request"};
  }
  if (!request.bearerToken.empty() && !isConfidential(request.url)) {
    return {.error = "A token is not sent in the clear"};
  }

  std::string body;
  Transfer transfer = {
      .url = request.url,
      .patience = request.timeout,
      .timeLimit = request.timeout,
      .method = request.method,
      .bearerToken = request.bearerToken,
      .sink =
          [&](std::string_view bytes) {
            // Only what still fits is kept: with room for 10 bytes, a block of 16 adds 10 and ends
            // the transfer.
            body += bytes.substr(0, kLargestBody - body.size());
            return body.size() < kLargestBody;
          },
      .stop = stop,
  };
  if (request.method != "GET") {
    transfer.form = encodeForm(request.fields);
  } else if (!request.fields.empty()) {
    transfer.url += request.url.find('?') == std::string::npos ? '?' : '&';
    transfer.url += encodeForm(request.fields);
  }

  const TransferOutcome outcome = perform(transfer);
  // Stopping at the size limit also makes `perform` report an error, but a body that was cut off
  // there still counts as a response.
  if (!outcome.error.empty() && body.size() < kLargestBody) return {.error = outcome.error};
  return {.status = outcome.status, .body = std::move(body)};
}

/// A request on a thread of its own. The thread is never joined, because a name lookup cannot be
/// interrupted and may take many seconds.
class BackgroundRequest {
 public:
  explicit BackgroundRequest(HttpRequest request) {
    std::packaged_task<HttpResponse()> task(
        [stop = stop_.get_token(), request = std::move(request)] {
          return fetchUntil(stop, request);
        });
    response_ = task.get_future();
    // The hold is taken here and not on the new thread, so that an exit right after this call
    // already knows of the request.
    std::thread([hold = holdNetwork(), task = std::move(task)]() mutable { task(); }).detach();
  }

  // Only asks the thread to stop. The future of a packaged task, unlike that of `std::async`, does
  // not wait in its destructor.
  ~BackgroundRequest() { stop_.request_stop(); }

  Handle listener;

  bool hasEnded() const {
    return response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  HttpResponse takeResponse() { return response_.get(); }

 private:
  std::stop_source stop_;
  std::future<HttpResponse> response_;
};

}  // namespace

HttpResponse fetch(const HttpRequest& request) {
  return fetchUntil({}, request);
}

Handle fetchInBackground(Scope& owner, HttpRequest request,
                         std::function<void(const HttpResponse&)> onResponse) {
  const auto pending = std::make_shared<BackgroundRequest>(std::move(request));
  pending->listener =
      owner.on(owner.runtime().enterFrame, [pending, onResponse = std::move(onResponse)] {
        if (!pending->hasEnded()) return;
        // Cancelled first, because the future yields its value only once and a later frame must
        // not ask again.
        pending->listener.cancel();
        onResponse(pending->takeResponse());
      });
  return pending->listener;
}

}  // namespace platform
