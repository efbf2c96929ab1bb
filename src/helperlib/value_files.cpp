#include <cerrno>
#include <utility>
#include <vector>

#include <unistd.h>

#include "helperlib/library.h"
#include "helperlib/paths.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace helper {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstValue = "1";

bool isRegularFile(const platform::Descriptor& file) {
  return file && platform::isRegularFile(file.get());
}

/// Whether the table nests deeper than `kDeepestTable`. It keeps its own stack: a table too deep to
/// write would be too deep to look through by recursion too.
bool isTooDeep(const nlohmann::json& table) {
  using Level = std::pair<nlohmann::json::const_iterator, nlohmann::json::const_iterator>;
  std::vector<Level> levels;
  if (table.is_structured()) levels.emplace_back(table.cbegin(), table.cend());
  while (!levels.empty() && levels.size() <= kDeepestTable) {
    auto& [next, end] = levels.back();
    if (next == end) {
      levels.pop_back();
    } else if (const auto& inner = *next++; inner.is_structured()) {
      levels.emplace_back(inner.cbegin(), inner.cend());
    }
  }
  return !levels.empty();
}

}  // namespace

bool Library::doesFileExist(std::string_view fileName) const {
  return isRegularFile(openWithin(runtime_.documents, fileName));
}

bool Library::removeFile(std::string_view fileName) const {
  // A link is removed itself, and the file that it leads to stays.
  const auto entry = entryWithin(runtime_.documents, fileName);
  if (!entry || !isRegularFile(openWithin(runtime_.documents, fileName))) {
    platform::log("ERROR : File not found");
    return false;
  }
  return unlinkat(entry->folder.get(), entry->name.c_str(), 0) == 0;
}

void Library::saveValue(std::string_view fileName, std::string_view value) const {
  const auto place = placeWithin(runtime_.documents, fileName);
  if (!place) return;
  platform::FileReplacement replacement(place->folder.get(), place->name);
  if (replacement.append(value)) replacement.commit();
}

void Library::saveValue(std::string_view fileName, double value) const {
  saveValue(fileName, fmt::format("{:.14g}", value));
}

std::string Library::loadValue(std::string_view fileName) const {
  const auto file = openWithin(runtime_.documents, fileName);
  if (auto content = file ? platform::readFile(file.get()) : std::nullopt) {
    return std::move(*content);
  }
  // A file that cannot be read is not missing, and is not written over.
  if (file.error() == ENOENT) saveValue(fileName, kFirstValue);
  return std::string(kFirstValue);
}

void Library::saveTable(std::string_view fileName, const nlohmann::json& table) const {
  if (isTooDeep(table)) return;
  // JSON cannot hold bytes that are not UTF-8, and they should not cost the rest of the table.
  saveValue(fileName, table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<nlohmann::json> Library::readTable(
    std::string_view fileName, const std::optional<fs::path>& baseDirectory) const {
  const auto file = openWithin(baseDirectory.value_or(runtime_.documents), fileName);
  const auto content = file ? platform::readFile(file.get()) : std::nullopt;
  if (!content) return std::nullopt;
  // The parser itself keeps its own stack, and would take any depth.
  bool nestsTooDeep = false;
  const auto measure = [&](int enclosing, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    if ((event == Event::object_start || event == Event::array_start) &&
        static_cast<std::size_t>(enclosing) >= kDeepestTable) {
      nestsTooDeep = true;
    }
    return !nestsTooDeep;
  };
  auto table = nlohmann::json::parse(*content, measure, /*allow_exceptions=*/false);
  if (nestsTooDeep || table.is_discarded()) return std::nullopt;
  return std::make_optional(std::move(table));
}

}  // namespace helper
