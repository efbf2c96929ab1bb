#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bake {

/// A short text that differs whenever `content` does, or the way that it is baked.
std::string digest(std::string_view content);

/// Names and the digests that they were last baked from. It holds neither paths nor times, so a
/// copy of a baked folder is as good as the original.
using Manifest = std::map<std::string, std::string>;

/// Empty if the file is missing or damaged, which only means that everything is baked afresh.
Manifest readManifest(const std::filesystem::path& file);

void writeManifest(const std::filesystem::path& file, const Manifest& manifest);

}  // namespace bake
