/*
 * Keeps the record by which a later bake can tell what has changed: a JSON object of names and
 * digests.
 */
#include "bake/output/manifest.h"

#include <memory>

#include <glib.h>
#include <nlohmann/json.hpp>

#include "bake/output/files.h"

namespace bake {
namespace {

/// Raise this when the tool starts to make something else of the same sources.
constexpr std::string_view kRevision = "1-";

}  // namespace

std::string digest(std::string_view content) {
  const std::unique_ptr<char, decltype(&g_free)> sum(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(content.data()),
                                  content.size()),
      g_free);
  // With the revision in front, raising it makes every stored digest differ.
  return std::string(kRevision) + sum.get();
}

Manifest readManifest(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return {};
  try {
    return nlohmann::json::parse(readFile(file)).get<Manifest>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

void writeManifest(const std::filesystem::path& file, const Manifest& manifest) {
  writeFile(file, nlohmann::json(manifest).dump(1));
}

}  // namespace bake
