/*
 * Encodes the film only if its frames or sound differ from what the manifest records. The checks
 * run from cheap to dear: digests of the sound and drawings, then an expansion of every frame. The
 * manifest is removed before encoding and written after it, so a run that breaks off leaves no
 * record that vouches for the film.
 */
#include "bake/film/bake_film.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bake/film/encoder.h"
#include "bake/film/film.h"
#include "bake/output/files.h"
#include "bake/output/manifest.h"
#include "platform/core/parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The manifest has these two entries, and one for each drawing that the frames are made of.
constexpr const char* kManifestName = ".film-manifest.json";
constexpr const char* kFrames = "frames";
constexpr const char* kSound = "sound";

// An empty manifest passes, so the caller has to check the sound as well. A listed drawing that is
// gone counts as changed.
bool drawingsAreUntouched(const Manifest& manifest, const fs::path& sources) {
  return std::ranges::all_of(manifest, [&](const auto& entry) {
    const fs::path file = sources / entry.first;
    return file.extension() != ".svg" ||
           (fs::exists(file) && digest(readFile(file)) == entry.second);
  });
}

Manifest describeFrames(const Film& film, const fs::path& sources) {
  std::vector<std::string> digests(film.frameCount());
  std::set<const Source*> used;
  std::mutex usedGuard;
  platform::inParallel(digests.size(), [&](std::size_t frame) {
    // `drawFrame` below uses the same times, so the digests describe what is encoded. At 25 frames
    // per second, frame 50 is at 2 seconds.
    Expansion expansion = film.expandAt(frame / film.fps());
    digests[frame] = digest(expansion.svg());
    // Each task writes its own element of `digests`, so the set alone needs the lock.
    const std::scoped_lock lock(usedGuard);
    used.merge(expansion.sources);
  });

  Manifest manifest;
  // With the name and rate in the digest, a change to either makes the film again.
  manifest[kFrames] =
      digest(fmt::format("{} {} {}", film.name(), film.fps(), fmt::join(digests, "")));
  for (const Source* source : used) {
    manifest[source->file().lexically_relative(sources)] = digest(source->text());
  }
  return manifest;
}

}  // namespace

bool bakeFilm(const Catalogue& catalogue, const fs::path& soundFolder, const fs::path& folder) {
  const Film film(catalogue);
  const fs::path file = folder / film.name();
  const fs::path sound = soundFolder / (film.sound() + ".wav");
  const std::string soundDigest = digest(readFile(sound));

  // Even expanding every frame is too slow for each build, so the drawings are compared first.
  Manifest before = readManifest(folder / kManifestName);
  const bool hasThisSound = fs::exists(file) && before[kSound] == soundDigest;
  if (hasThisSound && drawingsAreUntouched(before, catalogue.folder())) return false;

  Manifest now = describeFrames(film, catalogue.folder());
  now[kSound] = soundDigest;
  const bool changed = !hasThisSound || before[kFrames] != now[kFrames];
  if (changed) {
    fs::remove(folder / kManifestName);
    encode({.frameCount = film.frameCount(),
            .fps = film.fps(),
            .drawFrame = [&](int frame) { return film.drawAt(frame / film.fps()); },
            .sound = sound},
           file);
  }
  // If a drawing changed but no frame did, the new digests still have to be stored, or each later
  // run would expand all the frames again.
  writeManifest(folder / kManifestName, now);
  return changed;
}

}  // namespace bake
