#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace helper {

/// The path of the file `name` in `folder`. Absent if the name would lead out of the folder, also
/// by way of a link, or names no file. A link that leads nowhere counts as leading out.
std::optional<std::filesystem::path> pathWithin(const std::filesystem::path& folder,
                                                std::string_view name);

/// The same for a file that is to be replaced: also absent if one stands there write-protected.
std::optional<std::filesystem::path> writablePathWithin(const std::filesystem::path& folder,
                                                        std::string_view name);

}  // namespace helper
