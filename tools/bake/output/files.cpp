/*
 * Wraps the platform's file access so that failures arrive as an `Error` naming the file.
 */
#include "bake/output/files.h"

#include "bake/error.h"
#include "platform/storage/files.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::optional<std::string> content = platform::readFile(file);
  if (!content) throw Error("cannot read " + file.string());
  return std::move(*content);
}

void replaceFile(const fs::path& file, std::string_view content) {
  platform::FileReplacement replacement(file);
  // Nothing is committed after a failed `append`.
  if (!replacement.append(content) || !replacement.commit()) {
    throw Error("cannot write " + file.string() + ": " + replacement.error());
  }
}

void writeFile(const fs::path& file, std::string_view content) {
  // A file that cannot be read compares unequal to any content, even an empty one, so it is
  // written.
  if (platform::readFile(file) == content) return;
  replaceFile(file, content);
}

}  // namespace bake
