#pragma once

#include <functional>
#include <string>

namespace platform {

/// The machine that the program runs on. A desktop counts as a device.
struct Device {
  bool isSimulator = false;
  std::string systemVersion;

  /// Shows a link in the user's browser. Left empty, links lead nowhere.
  std::function<void(const std::string& url)> linkOpener;

  void openUrl(const std::string& url) const {
    if (linkOpener) linkOpener(url);
  }
};

}  // namespace platform
