/*
 * Reaches outside the program: it hands addresses to the device to open, makes FTP connections
 * that are given the documents directory, and probes an address by fetching it.
 */
#include <fmt/core.h>

#include "helperlib/library.h"
#include "platform/net/http.h"

namespace helper {
namespace {

constexpr auto kNetworkCheckTimeout = 10s;

}  // namespace

FtpConnection Library::newFtpConnection(const FtpParams& params) const {
  return {params, runtime_.documents};
}

void Library::goToAppRating(std::string_view appId) const {
  goToUrl(fmt::format(
      "itms-apps://{}/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id={}",
      settings::kAppStoreHost, platform::percentEncode(appId)));
}

void Library::goToUrl(const std::string& url) const {
  runtime_.device.openUrl(url);
}

// The result speaks for this one address, within kNetworkCheckTimeout.
bool Library::checkNetworkConnection(std::string_view url) const {
  return platform::fetch({.url = std::string(url), .timeout = kNetworkCheckTimeout}).hasArrived();
}

}  // namespace helper
