#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/descriptor.h"

// Files beneath a folder, such as the documents directory, whatever names the caller gives. A name
// is resolved once, link by link, beneath the folder, and the file or folder that it comes to is
// held open from then on: a link renamed into its place meanwhile cannot lead out.
namespace helper {

/// The name as a path relative to a folder, if it names a file there and has no way out of it by
/// its words alone.
std::optional<std::filesystem::path> nameWithin(std::string_view name);

/// Opens the file `name` in `folder` for reading, with its links followed as long as they stay in
/// the folder. It fails with ENOENT when nothing stands under the name, or a link there leads to
/// nothing; with another error when the name leads out of the folder or cannot be read.
platform::Descriptor openWithin(const std::filesystem::path& folder, std::string_view name);

/// A name in an open folder.
struct Entry {
  platform::Descriptor folder;
  std::string name;
};

/// The folder that holds the name itself, and its last part, which is not followed if it is a link.
std::optional<Entry> entryWithin(const std::filesystem::path& folder, std::string_view name);

/// Where a new version of the file `name` in `folder` goes: the name is followed through its links
/// as long as they stay in the folder, and missing folders on the way are made. Absent if it leads
/// out, or a write-protected file stands there.
std::optional<Entry> placeWithin(const std::filesystem::path& folder, std::string_view name);

}  // namespace helper
