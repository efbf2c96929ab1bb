#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// Throws `Error` if the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Lets `write` fill a temporary file and then puts that in the place of `file`, so that neither a
/// running game nor an interrupted bake ever leaves or sees half of one.
void replaceFile(const std::filesystem::path& file,
                 const std::function<void(const std::filesystem::path&)>& write);

/// Replaces `file`, unless it holds `content` already.
void writeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace bake
