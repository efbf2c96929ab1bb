#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/task.h"
#include "platform/net/url.h"

namespace platform {

class Scope;

struct HttpRequest {
  /// Only http and https are spoken. Certificates are verified and redirects are not followed.
  std::string url;
  std::string method = "GET";

  /// Sent as the query of a GET, and as the body of any other request.
  FormFields fields;

  /// A request that has a token is refused unless its link `isConfidential`.
  std::string bearerToken;

  /// For the whole request, by the wall clock. A request with none, 0 or less, is refused.
  std::chrono::seconds timeout{20};
};

struct HttpResponse {
  /// 0 if no response came.
  int status = 0;

  /// No more than the first megabyte is read.
  std::string body;

  /// Why no response came.
  std::string error;

  bool hasArrived() const { return status != 0; }
  bool isSuccess() const { return status >= 200 && status < 300; }
};

/// Blocks until the request has ended.
HttpResponse fetch(const HttpRequest& request);

/// Returns at once, and calls back among the per-frame listeners of a later frame. When the scope
/// ends or the handle is cancelled, the request is dropped, also without waiting.
Handle fetchInBackground(Scope& owner, HttpRequest request,
                         std::function<void(const HttpResponse&)> onResponse);

}  // namespace platform
