#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

/// Throws `Error` if the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces `file` whole, so that neither a running game nor an interrupted bake ever leaves or
/// sees half of one. Throws `Error` if it cannot.
void replaceFile(const std::filesystem::path& file, std::string_view content);

/// Replaces `file`, unless it holds `content` already.
void writeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace bake
