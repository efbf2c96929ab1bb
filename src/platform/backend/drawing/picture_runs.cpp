#include "platform/backend/drawing/picture_runs.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace platform {
namespace {

/// Transparent pixels are in no run. A run ends where its pixels turn from opaque to see-through,
/// or back, so that an opaque one can be copied whole.
std::vector<Run> findRuns(const Bitmap& bitmap) {
  const auto kindOf = [](Pixel pixel) { return (pixel != 0) + (pixel >= kOpaque); };
  std::vector<Run> runs;
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* row = bitmap.row(y);
    for (int begin = 0, end = 0; begin < bitmap.width(); begin = end) {
      const int kind = kindOf(row[begin]);
      while (end < bitmap.width() && kindOf(row[end]) == kind) ++end;
      if (row[begin] != 0) {
        runs.push_back({y, begin, end, row[begin] >= kOpaque,
                        static_cast<std::size_t>(row + begin - bitmap.row(0))});
      }
    }
  }
  return runs;
}

/// With an empty extent for the transparent frame above and below the bitmap.
std::vector<Extent> extentsOf(const std::vector<Run>& runs, int height) {
  std::vector<Extent> extents(height + 2);
  for (const Run& run : runs) {
    Extent& extent = extents[run.y + 1];
    if (extent.begin == extent.end) extent.begin = run.begin;
    extent.end = run.end;
  }
  return extents;
}

std::vector<Extent> widestOpaqueOfEachRow(const std::vector<Run>& runs, int height) {
  std::vector<Extent> widest(height);
  for (const Run& run : runs) {
    Extent& extent = widest[run.y];
    if (run.isOpaque && run.end - run.begin > extent.end - extent.begin)
      extent = {run.begin, run.end};
  }
  return widest;
}

Inked inkedOf(const std::vector<Run>& runs) {
  if (runs.empty()) return {};
  Inked inked = {INT_MAX, runs.front().y, 0, runs.back().y + 1};
  for (const Run& run : runs) {
    inked.left = std::min(inked.left, run.begin);
    inked.right = std::max(inked.right, run.end);
  }
  return inked;
}

}  // namespace

PictureRuns::PictureRuns(Bitmap bitmap)
    : size_(bitmap.size()),
      runs_(findRuns(bitmap)),
      inked_(inkedOf(runs_)),
      extents_(extentsOf(runs_, size_.height)),
      widestOpaque_(widestOpaqueOfEachRow(runs_, size_.height)) {
  isSolid_ = runs_.size() == static_cast<std::size_t>(size_.height) &&
             std::ranges::all_of(runs_, [&](const Run& run) {
               return run.isOpaque && run.begin == 0 && run.end == size_.width;
             });
  for (const Extent& run : widestOpaque_) widest_ = std::max(widest_, run.end - run.begin);

  std::size_t used = 0;
  for (const Run& run : runs_) used += run.end - run.begin;
  if (used * 2 > static_cast<std::size_t>(size_.width) * size_.height) {
    whole_ = std::move(bitmap);
  } else {
    keepsRuns_ = true;
    runPixels_.reserve(used);
    for (Run& run : runs_) {
      const Pixel* first = bitmap.row(0) + run.at;
      run.at = runPixels_.size();
      runPixels_.insert(runPixels_.end(), first, first + (run.end - run.begin));
    }
  }
  bytes_ = (whole_ ? whole_->bytes() : 0) + runPixels_.size() * sizeof(Pixel) +
           runs_.size() * sizeof(Run) + extents_.size() * sizeof(Extent);
}

void PictureRuns::drawAt(int left, int top, std::uint32_t weight, const Band& band) const {
  // A run tells where its pixels are kept: among the runs' own pixels, if they are all that the
  // picture was made with, even once a filtered draw has laid the whole bitmap out again.
  const Pixel* kept = keepsRuns_ ? runPixels_.data() : whole_->row(0);
  // The runs go down the bitmap, so those in the band follow each other.
  const auto first =
      std::ranges::partition_point(runs_, [&](const Run& run) { return top + run.y < band.top; });
  const int width = band.width;
  for (auto run = first; run != runs_.end() && top + run->y < band.bottom; ++run) {
    const int begin = std::max(run->begin, -left);
    const int count = std::min(run->end, width - left) - begin;
    if (count <= 0) continue;

    const Pixel* in = kept + run->at + (begin - run->begin);
    Pixel* out = band.row(top + run->y) + (left + begin);
    if (weight < kFullWeight) {
      for (int i = 0; i < count; ++i) out[i] = over(scaled(in[i], weight), out[i]);
    } else if (run->isOpaque) {
      std::copy_n(in, count, out);
    } else {
      for (int i = 0; i < count; ++i) out[i] = over(in[i], out[i]);
    }
  }
}

void PictureRuns::layOut() const {
  whole_.emplace(size_);
  for (const Run& run : runs_) {
    std::copy_n(runPixels_.begin() + run.at, run.end - run.begin, whole_->row(run.y) + run.begin);
  }
  bytes_ += whole_->bytes();
}

}  // namespace platform
