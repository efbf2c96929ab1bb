/*
 * Encodes text and form fields for links, and judges links by their scheme and host. The
 * judgements rest on `partOf`, whose empty result for a malformed link matches no scheme or host,
 * so such a link is refused.
 */
#include "platform/net/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

/// Read by the parser that makes the connection, so that the two cannot disagree about the host.
/// Empty if the link is malformed.
std::string partOf(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // `c_str()` would end at a NUL inside the link, and only the part before it would be judged.
  if (!parsed || url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
    return {};
  }
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text;
}

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      // Without the cast a byte above 0x7F could be negative and print with a minus sign; 0xC3
      // must give "%C3".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string encodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    // Encoding both sides keeps a '&' or '=' inside a value from splitting it: "1&2" under "a"
    // gives "a=1%262".
    form +=
        fmt::format("{}{}={}", form.empty() ? "" : "&", percentEncode(name), percentEncode(value));
  }
  return form;
}

bool isWebLink(const std::string& url) {
  const std::string scheme = partOf(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool isLoopback(const std::string& url) {
  const std::string host = partOf(url, CURLUPART_HOST);
  in_addr address{};
  return host == "localhost" || host == "[::1]" ||
         (inet_pton(AF_INET, host.c_str(), &address) == 1 &&
          ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET);
}

bool isConfidential(const std::string& url) {
  const std::string scheme = partOf(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && isLoopback(url));
}

}  // namespace platform
