#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace platform {

/// Prints a line for the developer on stderr. The player is never shown it.
template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  const std::string line = fmt::format(format, std::forward<Args>(args)...) + '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace platform
