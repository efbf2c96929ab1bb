/*
 * Bakes the catalogue's pictures into PNG files of three sizes, and with them their bodies and a
 * list of sizes. Every chosen picture is expanded to SVG on each run, but only those whose SVG has
 * a new digest, or whose files are missing, are drawn. The manifest carries the digests from one
 * run to the next; `removeStale` and `drawChanged` alter it in memory, and `drawChanged` saves it.
 */
#include "bake/pictures.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fnmatch.h>
#include <nlohmann/json.hpp>

#include "bake/bodies/shape_sets.h"
#include "bake/drawing/expansion.h"
#include "bake/output/files.h"
#include "bake/output/image.h"
#include "bake/output/manifest.h"
#include "platform/core/parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = ".pictures-manifest.json";
// `draw` makes both sides a multiple of this, so that they can be halved twice: 44 pixels, then
// 22, then 11.
constexpr int kLargestScale = 4;

/// The files of a picture, each half the size of the one before.
std::array<fs::path, 3> filesOf(const std::string& name, const fs::path& folder) {
  return {folder / (name + "@4x.png"), folder / (name + "@2x.png"), folder / (name + ".png")};
}

// `picture` points at the catalogue's own entry, so the catalogue must outlive the jobs.
struct Job {
  const Picture* picture = nullptr;
  std::string svg;
  std::string digest;
  std::vector<Body> bodies;
};

std::vector<Job> expandPictures(const Catalogue& catalogue, const std::string& only) {
  std::vector<Job> jobs;
  for (const auto& [name, picture] : catalogue.pictures()) {
    // `fnmatch` returns 0 for a match.
    if (only.empty() || fnmatch(only.c_str(), name.c_str(), 0) == 0) jobs.push_back({&picture});
  }
  // The largest go first, so that no core is left alone with one at the end.
  std::ranges::stable_sort(jobs, std::greater(),
                           [](const Job& job) { return job.picture->width * job.picture->height; });
  // Each call writes to its own job alone, so the jobs need no lock.
  platform::inParallel(jobs.size(), [&](std::size_t index) {
    Job& job = jobs[index];
    const Expansion expansion = expand(*job.picture, catalogue);
    job.svg = expansion.svg();
    job.digest = digest(job.svg);
    job.bodies = readBodies(*job.picture, expansion);
  });
  return jobs;
}

// Shrinking is cheaper than drawing again, and leaves fainter seams where two shapes meet.
void drawPicture(const Job& job, const fs::path& folder) {
  const Picture& picture = *job.picture;
  Image image = picture.source->at(picture.declaration, [&] {
    return draw(job.svg, picture.width, picture.height, kLargestScale);
  });
  const auto files = filesOf(picture.name, folder);
  for (const fs::path& file : files) {
    // The files run from the largest to the smallest, so each but the first takes one more
    // halving.
    if (file != files.front()) image = halve(image);
    writePng(image, file);
  }
}

int drawChanged(std::vector<Job> jobs, Manifest& manifest, const fs::path& folder) {
  // Looking a new name up with `[]` adds it with an empty digest, which matches no real one. The
  // calls of `at` below rely on that entry.
  std::erase_if(jobs, [&](const Job& job) {
    const auto exists = [](const fs::path& file) { return fs::exists(file); };
    return manifest[job.picture->name] == job.digest &&
           std::ranges::all_of(filesOf(job.picture->name, folder), exists);
  });
  // Should the bake be interrupted, the manifest must not vouch for files that it was replacing.
  for (const Job& job : jobs) manifest.at(job.picture->name).clear();
  writeManifest(folder / kManifestName, manifest);

  platform::inParallel(jobs.size(), [&](std::size_t index) { drawPicture(jobs[index], folder); });
  // Reached only when every drawing has succeeded. After a failure the digests stay empty on disk,
  // and the next bake that includes these pictures draws them again.
  for (const Job& job : jobs) manifest.at(job.picture->name) = job.digest;
  writeManifest(folder / kManifestName, manifest);
  return static_cast<int>(jobs.size());
}

void removeStale(const Catalogue& catalogue, Manifest& manifest, const fs::path& folder) {
  std::erase_if(manifest, [&](const auto& entry) {
    if (catalogue.pictures().contains(entry.first)) return false;
    // `remove` does not mind a file that is already gone.
    for (const fs::path& file : filesOf(entry.first, folder)) fs::remove(file);
    return true;
  });
}

void writeSizes(const Catalogue& catalogue, const fs::path& folder) {
  auto sizes = nlohmann::json::object();
  for (const auto& [name, picture] : catalogue.pictures()) {
    // These are the sizes in points that the SVG is drawn at, not the pixels of any file.
    sizes[name] = {{"width", picture.width}, {"height", picture.height}};
  }
  writeFile(folder / "pictures.json", sizes.dump(1));
}

}  // namespace

int bakePictures(const Catalogue& catalogue, const fs::path& folder, const std::string& only) {
  std::vector<Job> jobs = expandPictures(catalogue, only);
  ShapeSets shapeSets;
  // With a pattern the jobs cover only some of the pictures, so the sets start from what the
  // folder holds. Without one they start empty, and bodies that have lost their picture drop out.
  if (!only.empty()) shapeSets.read(folder);
  for (const Job& job : jobs) {
    for (const Body& body : job.bodies) shapeSets.add(body);
  }
  // Written on every run, since the digest covers the SVG and not the bodies.
  shapeSets.write(folder);

  Manifest manifest = readManifest(folder / kManifestName);
  if (only.empty()) {
    removeStale(catalogue, manifest, folder);
    writeSizes(catalogue, folder);
  }
  // Called even if there are no jobs, as this also saves what `removeStale` took out of the
  // manifest.
  return drawChanged(std::move(jobs), manifest, folder);
}

}  // namespace bake
