/*
 * Loads the drawings below `parts` and `pictures` and finds them by name. The order in the
 * constructor matters: `palette` is itself a part, so parts come first, and the palette's
 * variables must be defined before the pictures are listed with them.
 */
#include "bake/drawing/catalogue.h"

#include <set>

#include <fmt/format.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

// The set sorts the paths, so the order of loading does not hang on the file system. A missing
// folder counts as empty.
std::set<fs::path> drawingsBelow(const fs::path& folder) {
  std::set<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.insert(entry.path());
  }
  return files;
}

}  // namespace

Catalogue::Catalogue(const fs::path& folder) : folder_(folder) {
  for (const auto& file : drawingsBelow(folder / "parts")) {
    // The name is the path below `parts` without its extension: "parts/trees/oak.svg" becomes
    // "trees/oak".
    parts_.emplace(file.lexically_relative(folder / "parts").replace_extension().string(), file);
  }
  for (const auto let : palette().root().children("bake:let")) {
    palette().at(let, [&] { defineVariables(let, paletteVariables_); });
  }
  for (const auto& file : drawingsBelow(folder / "pictures")) {
    // A deque leaves its elements where they are as it grows, so references to earlier sources
    // stay valid.
    const Source& source = pictureSources_.emplace_back(file);
    for (const Picture& picture : listPictures(source, paletteVariables_)) add(picture);
  }
}

const Picture& Catalogue::picture(const std::string& name) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) throw Error(fmt::format("there is no picture '{}'", name));
  return found->second;
}

const Source& Catalogue::part(const std::string& name) const {
  const auto found = parts_.find(name);
  if (found == parts_.end()) {
    throw Error(fmt::format("there is no part '{}' in {}", name, (folder_ / "parts").string()));
  }
  return found->second;
}

// `emplace` keeps the first picture of a name, whose place the message then quotes.
void Catalogue::add(const Picture& picture) {
  const auto [entry, isNew] = pictures_.emplace(picture.name, picture);
  if (isNew) return;
  const Picture& first = entry->second;
  throw SourceError(picture.source->place(picture.declaration),
                    fmt::format("the picture '{}' is already made by {}", picture.name,
                                first.source->place(first.declaration)));
}

}  // namespace bake
