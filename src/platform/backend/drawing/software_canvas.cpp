#include "platform/backend/drawing/software_canvas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/backend/drawing/reaches.h"
#include "platform/backend/drawing/wide_lanes.h"

namespace platform {
namespace {

/// Neighbours in a row that are all opaque, and so are copied, or else are blended. `at` is where
/// its first pixel is kept.
struct Run {
  int y;
  int begin;
  int end;
  bool isOpaque;
  std::size_t at = 0;
};

/// Transparent pixels are in no run, so the empty parts of a layer cost nothing to draw.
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

/// For each row of the bitmap, the widest of its opaque runs.
std::vector<Extent> widestOpaque(const std::vector<Run>& runs, int height) {
  std::vector<Extent> widest(height);
  for (const Run& run : runs) {
    Extent& extent = widest[run.y];
    if (run.isOpaque && run.end - run.begin > extent.end - extent.begin)
      extent = {run.begin, run.end};
  }
  return widest;
}

/// Positions have 16 bits of fraction. One that rounding takes below zero wraps and is skipped.
std::uint32_t fixed(float value) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(value * 65536));
}

/// Two pixels, channel by channel, with eight spare bits above each channel for the product.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using LaneBytes = std::uint8_t __attribute__((vector_size(8)));

Lanes widened(const Pixel* pair) {
  LaneBytes bytes{};
  std::memcpy(&bytes, pair, sizeof(bytes));
  return __builtin_convertvector(bytes, Lanes);
}

Lanes pairOf(Pixel first, Pixel second) {
  const std::array<Pixel, 2> pair = {first, second};
  return widened(pair.data());
}

/// Mixes the pair's first pixel with its second, as `mixed` does.
Pixel mixedAcross(const Lanes& pair, std::uint32_t weight) {
  const auto lane = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
  const std::uint16_t rest = lane(kFullWeight - weight);
  const Lanes weights = {rest,         rest,         rest,         rest,
                         lane(weight), lane(weight), lane(weight), lane(weight)};
  const Lanes parts = pair * weights;
  const Lanes sum = (parts + __builtin_shufflevector(parts, parts, 4, 5, 6, 7, 0, 1, 2, 3)) >> 8;
  const LaneBytes bytes = __builtin_convertvector(sum, LaneBytes);
  Pixel pixel = 0;
  std::memcpy(&pixel, &bytes, sizeof(pixel));
  return pixel;
}

/// The same as mixing across, on the row above and the row below, and then down between those, but
/// with all the channels of both rows at once.
Pixel mixedBetween(const Pixel* above, const Pixel* below, std::uint32_t across,
                   std::uint32_t down) {
  const Lanes upper = widened(above);
  const Lanes lower = widened(below);
  const Lanes left = __builtin_shufflevector(upper, lower, 0, 1, 2, 3, 8, 9, 10, 11);
  const Lanes right = __builtin_shufflevector(upper, lower, 4, 5, 6, 7, 12, 13, 14, 15);
  const auto lane = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
  return mixedAcross((left * lane(kFullWeight - across) + right * lane(across)) >> 8, down);
}

/// The columns in which `start + step * x` lies between 0 and `limit`.
void narrow(float start, float step, float limit, float& begin, float& end) {
  if (std::abs(step) < 1e-6F) {
    if (start < 0 || start >= limit) end = begin;
    return;
  }
  const float atZero = -start / step;
  const float atLimit = (limit - start) / step;
  begin = std::max(begin, std::min(atZero, atLimit));
  end = std::min(end, std::max(atZero, atLimit));
}

/// Rows `top` to `bottom` of the canvas, `width` pixels each, laid out as `pixels` are.
struct Band {
  PixelRows pixels;
  int width = 0;
  int top = 0;
  int bottom = 0;

  Pixel* row(int y) const { return pixels.first + (y - top) * pixels.stride; }
};

/// The rows of the canvas that a drawing may touch.
struct Rows {
  int top = 0;
  int bottom = 0;

  bool meet(const Band& band) const { return top < band.bottom && bottom > band.top; }
};

/// Rows hidden whole are found among pictures laid side by side, up to this many of them.
constexpr int kMostSideBySide = 4;

/// The smallest rectangle of the bitmap's pixels that holds all that are not transparent.
struct Inked {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

Inked inkedOf(const std::vector<Run>& runs) {
  if (runs.empty()) return {};
  Inked inked = {INT_MAX, runs.front().y, 0, runs.back().y + 1};
  for (const Run& run : runs) {
    inked.left = std::min(inked.left, run.begin);
    inked.right = std::max(inked.right, run.end);
  }
  return inked;
}

class SoftwareTexture : public Texture {
 public:
  SoftwareTexture(Bitmap bitmap, std::uint64_t made)
      : size_(bitmap.size()),
        made_(made),
        runs_(findRuns(bitmap)),
        inked_(inkedOf(runs_)),
        extents_(extentsOf(runs_, size_.height)),
        opaque_(widestOpaque(runs_, size_.height)) {
    isSolid_ = runs_.size() == static_cast<std::size_t>(size_.height) &&
               std::ranges::all_of(runs_, [&](const Run& run) {
                 return run.isOpaque && run.begin == 0 && run.end == size_.width;
               });
    for (const Extent& run : opaque_) widestOpaque_ = std::max(widestOpaque_, run.end - run.begin);
    // A layer of clouds or trees is mostly empty, and is kept as its runs alone.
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

  /// Whether it hides the band's rows from column `covered` on, and then how far it hides them.
  bool hidesFrom(const Transform& toCanvas, float alpha, const Band& band, int& covered) const {
    if (!isSolid_ || alpha < 1 || !isCopied(toCanvas)) return false;
    const auto [x, y] = toCanvas.origin;
    if (y > band.top || y + size_.height < band.bottom || x > covered) return false;
    covered = std::max(covered, static_cast<int>(x) + size_.width);
    return true;
  }

  /// How wide a part of each row of the canvas, `width` wide, it may hide with others side by side,
  /// at most: nothing, unless it is laid at full strength by whole pixels.
  int mayHide(const Transform& toCanvas, float alpha, int width) const {
    const bool mayHide =
        alpha >= 1 && widestOpaque_ * kMostSideBySide >= width && isCopied(toCanvas);
    return mayHide ? widestOpaque_ : 0;
  }

  /// The columns that it hides in row `y` of the canvas, `width` wide, if it may hide rows.
  Extent hiddenIn(const Transform& toCanvas, int y, int width) const {
    const int row = y - static_cast<int>(toCanvas.origin.y);
    if (row < 0 || row >= size_.height) return {};
    const auto left = static_cast<int>(toCanvas.origin.x);
    const Extent& run = opaque_[row];
    return {std::clamp(left + run.begin, 0, width), std::clamp(left + run.end, 0, width)};
  }

  /// Which of the textures that the canvas made it is.
  std::uint64_t made() const { return made_; }

  /// Only those rows that its pixels touch: a layer of clouds is as large as the stage, and its
  /// clouds lie in a few rows of it.
  Rows rowsCovered(const Transform& toCanvas) const {
    if (inked_.top == inked_.bottom) return {};
    if (isCopied(toCanvas)) {
      const int top = static_cast<int>(toCanvas.origin.y);
      return {top + inked_.top, top + inked_.bottom};
    }
    // Filtered, a pixel mixes its neighbours, and so reaches one pixel of the bitmap further.
    const Rect covered = toCanvas.apply(
        Rect{inked_.left - 1.0F, inked_.top - 1.0F, inked_.right + 1.0F, inked_.bottom + 1.0F});
    const auto clamped = [](float row) {
      return static_cast<int>(std::clamp<float>(row, INT_MIN / 2, INT_MAX / 2));
    };
    return {clamped(covered.top), clamped(covered.bottom + 1)};
  }

  /// Lays the texture over the band's rows only.
  void draw(const Transform& toCanvas, float alpha, const Band& band) const {
    if (isCopied(toCanvas)) {
      drawAt(static_cast<int>(toCanvas.origin.x), static_cast<int>(toCanvas.origin.y),
             toWeight(alpha), band);
    } else {
      drawFiltered(toCanvas, toWeight(alpha), band);
    }
  }

  std::size_t bytes() const override { return bytes_; }

 private:
  static bool isCopied(const Transform& toCanvas) {
    const auto [x, y] = toCanvas.origin;
    return toCanvas.xAxis == Vec2{1, 0} && toCanvas.yAxis == Vec2{0, 1} && x == std::floor(x) &&
           y == std::floor(y);
  }

  /// Laid out again from the runs, if they are all that was kept.
  const Bitmap& whole() const {
    if (!whole_) {
      whole_.emplace(size_);
      for (const Run& run : runs_) {
        std::copy_n(runPixels_.begin() + run.at, run.end - run.begin,
                    whole_->row(run.y) + run.begin);
      }
      bytes_ += whole_->bytes();
    }
    return *whole_;
  }

  void drawAt(int left, int top, std::uint32_t weight, const Band& band) const {
    // A run tells where its pixels are kept: among the runs' own pixels, if they are all that the
    // texture was made with, even once a turned draw has laid the whole bitmap out again.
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

  void drawFiltered(const Transform& toCanvas, std::uint32_t weight, const Band& band) const {
    const auto toBitmap = toCanvas.inverse();
    if (!toBitmap) return;
    const Bitmap& bitmap = whole();
    // Rows stretched for another draw are stretched differently, but those of the band above serve
    // the same draw in this one.
    if (toCanvas != stretchedFor_ || weight != stretchedWeight_) {
      for (Stretched& done : stretched_) done.row = -1;
      pair_.upperRow = -1;
      stretchedFor_ = toCanvas;
      stretchedWeight_ = weight;
    }
    const auto [coveredTop, coveredBottom] = rowsCovered(toCanvas);
    const int top = std::max(coveredTop, band.top);
    const int bottom = std::min(coveredBottom, band.bottom);
    const int width = band.width;

    const Vec2 step = toBitmap->xAxis;
    // Where a row of the canvas starts reading the bitmap, and how many of its pixels do.
    struct Reach {
      Vec2 start;
      int first = 0;
      int count = 0;
    };
    const auto reachOf = [&](int y) -> std::optional<Reach> {
      // Counted from the centre of the first pixel of the bitmap's frame.
      const Vec2 start = toBitmap->apply(Vec2{0.5F, y + 0.5F}) + Vec2{0.5F, 0.5F};
      float begin = 0;
      float end = width;
      narrow(start.x, step.x, bitmap.width() + 1, begin, end);
      narrow(start.y, step.y, bitmap.height() + 1, begin, end);
      if (begin >= end) return std::nullopt;
      const int first = std::ceil(begin);
      return Reach{start + step * first, first, static_cast<int>(std::ceil(end)) - first};
    };
    // Rows stretched once serve every row of the canvas only if they all start alike.
    const bool isUpright = step.y == 0 && toBitmap->yAxis.x == 0;
    if (!isUpright) {
      for (int y = top; y < bottom; ++y) {
        if (const auto reach = reachOf(y)) {
          filterRow(bitmap, reach->start, step, weight, band.row(y) + reach->first, reach->count);
        }
      }
      return;
    }
    // Upright, every row of the canvas reads the same columns of the bitmap, found once, and only
    // which of its rows it reads differs.
    const Vec2 corner = toBitmap->apply(Vec2{0.5F, top + 0.5F}) + Vec2{0.5F, 0.5F};
    float begin = 0;
    float end = width;
    narrow(corner.x, step.x, bitmap.width() + 1, begin, end);
    if (begin >= end) return;
    const int first = std::ceil(begin);
    const int count = static_cast<int>(std::ceil(end)) - first;
    const float startX = corner.x + step.x * first;
    const auto rowAt = [&](int y) -> std::optional<Row> {
      const float v = toBitmap->apply(Vec2{0.5F, y + 0.5F}).y + 0.5F;
      if (v < 0 || v >= bitmap.height() + 1) return std::nullopt;
      return Row{fixed(v), band.row(y) + first};
    };
    for (int y = top; y < bottom; ++y) {
      const auto row = rowAt(y);
      if (!row) continue;
      // The next row of the canvas mostly mixes the same two rows of the bitmap, and is mixed in
      // the same pass.
      auto next = y + 1 < bottom ? rowAt(y + 1) : std::nullopt;
      if (next && isMixedAlike(*row, *next)) {
        ++y;
      } else {
        next.reset();
      }
      filterUprightRow(bitmap, startX, step.x, weight, count, *row, next);
    }
  }

  /// A row of the canvas that reads the bitmap from `v` down, and where it is drawn.
  struct Row {
    std::uint32_t v;
    Pixel* out;
  };

  /// Whether two rows of the canvas mix the same two rows of the bitmap, each by some of both.
  static bool isMixedAlike(const Row& upper, const Row& lower) {
    return upper.v >> 16 == lower.v >> 16 && (upper.v >> 8 & 0xff) != 0 &&
           (lower.v >> 8 & 0xff) != 0;
  }

  /// A row of the bitmap's frame, stretched over a row of the canvas and transparent outside
  /// `begin` and `end`.
  struct Stretched {
    int row = -1;
    int begin = 0;
    int end = 0;
    std::vector<Pixel> pixels;
  };

  /// Along a row of the canvas, an upright bitmap is read from the same two of its rows, and the
  /// rows below read the same two again until the next row of the bitmap is reached. So each row
  /// of the bitmap is stretched across the canvas once, however far it is magnified, and every
  /// pixel of the canvas only mixes the two stretched rows and blends: no sampling. `next` is the
  /// row below, drawn in the same pass, if it mixes the same two.
  void filterUprightRow(const Bitmap& bitmap, float startX, float step, std::uint32_t weight,
                        int count, const Row& row, const std::optional<Row>& next) const {
    const std::uint32_t v = row.v;
    if (v >= fixed(bitmap.height() + 1)) return;
    const int upperRow = static_cast<int>(v >> 16);
    const std::uint32_t down = v >> 8 & 0xff;
    const Stretched& upper = stretched(bitmap, upperRow, upperRow + 1, startX, step, weight, count);
    if (down == 0) {
      layOver(upper.pixels.data() + upper.begin, row.out + upper.begin, upper.end - upper.begin);
      return;
    }
    const Stretched& lower = stretched(bitmap, upperRow + 1, upperRow, startX, step, weight, count);
    const bool isUpperEmpty = upper.begin == upper.end;
    const bool isLowerEmpty = lower.begin == lower.end;
    if (isUpperEmpty && isLowerEmpty) return;
    const int begin = std::min(isUpperEmpty ? lower.begin : upper.begin,
                               isLowerEmpty ? upper.begin : lower.begin);
    const int end =
        std::max(isUpperEmpty ? lower.end : upper.end, isLowerEmpty ? upper.end : lower.end);
    const std::size_t mixes = end - begin;
    const std::uint32_t nextDown = next ? next->v >> 8 & 0xff : 0;
    Pixel* const nextOut = next ? next->out + begin : nullptr;
    std::size_t done = 0;
    if (wide::isAvailable()) {
      done = wide::mixPairOver(paired(upper, lower, begin, mixes), down, row.out + begin, nextDown,
                               nextOut, mixes);
    }
    const Pixel* const upperPixels = upper.pixels.data() + begin + done;
    const Pixel* const lowerPixels = lower.pixels.data() + begin + done;
    mixOver(upperPixels, lowerPixels, down, row.out + begin + done, mixes - done);
    if (next) mixOver(upperPixels, lowerPixels, nextDown, nextOut + done, mixes - done);
  }

  /// The two stretched rows, made ready for every row of the canvas that mixes them.
  const std::uint16_t* paired(const Stretched& upper, const Stretched& lower, int begin,
                              std::size_t count) const {
    if (pair_.upperRow != upper.row || pair_.lowerRow != lower.row) {
      pair_.upperRow = upper.row;
      pair_.lowerRow = lower.row;
      const std::size_t eights = count / wide::kEight;
      pair_.lanes.resize(eights * wide::kPairLanes);
      wide::pairRows(upper.pixels.data() + begin, lower.pixels.data() + begin, eights,
                     pair_.lanes.data());
    }
    return pair_.lanes.data();
  }

  /// Two stretched rows made ready to be mixed, and which they are.
  struct Pair {
    int upperRow = -1;
    int lowerRow = -1;
    std::vector<std::uint16_t> lanes;
  };

  /// Of the two rows kept, the one that is not `kept` makes room if `row` is not there already.
  const Stretched& stretched(const Bitmap& bitmap, int row, int kept, float startX, float step,
                             std::uint32_t weight, int count) const {
    for (const Stretched& done : stretched_) {
      if (done.row == row) return done;
    }
    Stretched& made = stretched_[0].row == kept ? stretched_[1] : stretched_[0];
    made.row = row;
    made.pixels.resize(count);
    made.begin = made.end = 0;
    // What the stretch leaves is transparent: another row that is mixed with this one may reach
    // further.
    const auto clearedAround = [&made, count](int begin, int end) -> const Stretched& {
      std::fill_n(made.pixels.begin(), begin, 0);
      std::fill(made.pixels.begin() + end, made.pixels.begin() + count, 0);
      return made;
    };
    if (row >= static_cast<int>(extents_.size())) return clearedAround(count, count);
    // Counted in the frame's columns, a mix that starts at `column` reads it and the next one.
    const Extent& extent = extents_[row];
    if (extent.begin == extent.end) return clearedAround(count, count);

    // The pixels of the row whose mix starts between those columns.
    float first = 0;
    float last = count;
    narrow(startX - extent.begin, step, extent.end + 1 - extent.begin, first, last);
    const int begin = std::max(0, static_cast<int>(std::floor(first)));
    const int end = std::min(count, static_cast<int>(std::ceil(last)) + 1);
    if (begin >= end) return clearedAround(count, count);
    made.begin = begin;
    made.end = end;
    clearedAround(begin, end);

    const Pixel* in = bitmap.row(-1) - 1 + static_cast<std::ptrdiff_t>(row) * bitmap.stride();
    if (weight < kFullWeight) {
      // Faded once, the row's pixels serve every pixel that mixes them.
      const auto length = static_cast<std::size_t>(bitmap.stride());
      faded_.resize(length);
      std::size_t i = wide::isAvailable() ? wide::fade(in, weight, faded_.data(), length) : 0;
      for (; i < length; ++i) faded_[i] = scaled(in[i], weight);
      in = faded_.data();
    }
    const std::uint32_t uStep = fixed(step);
    const std::uint32_t uEnd = fixed(bitmap.width() + 1);
    const std::uint32_t uStart = fixed(startX);
    const wide::ColumnPlan* plan =
        wide::isAvailable() ? &columnPlan(bitmap, uStart, uStep, count) : nullptr;

    // Magnified, neighbours on the canvas mix the same two columns, and two are mixed at once.
    int column = -1;
    Pixel right = 0;
    Lanes lefts{};
    Lanes rights{};
    for (int i = begin; i < end;) {
      if (plan && i % wide::kEight == 0) {
        const int reached =
            wide::stretch(in, *plan, i / wide::kEight, end / wide::kEight, made.pixels.data());
        if (reached > i) {
          i = reached;
          column = -1;
          continue;
        }
      }
      const std::uint32_t u = uStart + static_cast<std::uint32_t>(i) * uStep;
      if (u >= uEnd) {
        ++i;
        continue;
      }
      if (const int at = static_cast<int>(u >> 16); at != column) {
        const Pixel left = at == column + 1 ? right : in[at];
        right = in[at + 1];
        lefts = pairOf(left, left);
        rights = pairOf(right, right);
        column = at;
      }
      const std::uint32_t next = u + uStep;
      const bool isPaired = i + 1 < end && next < uEnd && static_cast<int>(next >> 16) == column;
      const auto first = static_cast<std::uint16_t>(u >> 8 & 0xff);
      const auto second = static_cast<std::uint16_t>(isPaired ? next >> 8 & 0xff : first);
      const Lanes weights = {first, first, first, first, second, second, second, second};
      const Lanes rests = static_cast<std::uint16_t>(kFullWeight) - weights;
      const LaneBytes bytes =
          __builtin_convertvector((lefts * rests + rights * weights) >> 8, LaneBytes);
      std::memcpy(&made.pixels[i], &bytes, (isPaired ? 2 : 1) * sizeof(Pixel));
      i += isPaired ? 2 : 1;
    }
    return made;
  }

  /// The plan of the draw whose rows are being stretched, made anew when another draw begins.
  const wide::ColumnPlan& columnPlan(const Bitmap& bitmap, std::uint32_t uStart,
                                     std::uint32_t uStep, int count) const {
    if (!columnPlan_.isFor(uStart, uStep, count)) {
      columnPlan_ =
          wide::ColumnPlan(uStart, uStep, fixed(bitmap.width() + 1), count, bitmap.stride());
    }
    return columnPlan_;
  }

  /// Mixes the upper row with the lower one by `down`, as `mixed` does, and lays that over the
  /// canvas, four pixels at a time: what the wide lanes leave over, or all of it without them.
  static void mixOver(const Pixel* __restrict upper, const Pixel* __restrict lower,
                      std::uint32_t down, Pixel* __restrict bottom, std::size_t count) {
    using Wide = std::uint16_t __attribute__((vector_size(32)));
    using WideBytes = std::uint8_t __attribute__((vector_size(16)));
    const auto lane = [](std::uint32_t value) { return static_cast<std::uint16_t>(value); };
    const Wide downs = lane(down) + Wide{};
    const Wide rests = lane(kFullWeight - down) + Wide{};
    const Wide full = lane(kFullWeight) + Wide{};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
      WideBytes above{};
      WideBytes below{};
      WideBytes under{};
      std::memcpy(&above, upper + i, sizeof(above));
      std::memcpy(&below, lower + i, sizeof(below));
      std::memcpy(&under, bottom + i, sizeof(under));
      const Wide top = (__builtin_convertvector(above, Wide) * rests +
                        __builtin_convertvector(below, Wide) * downs) >>
                       8;
      const Wide alphas =
          __builtin_shufflevector(top, top, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
      const Wide sum = top + ((__builtin_convertvector(under, Wide) * (full - alphas)) >> 8);
      const WideBytes bytes = __builtin_convertvector(sum, WideBytes);
      std::memcpy(bottom + i, &bytes, sizeof(bytes));
    }
    for (; i < count; ++i) bottom[i] = over(mixed(upper[i], lower[i], down), bottom[i]);
  }

  /// The pixels of a turned row that read nothing but the transparent ends of the bitmap's rows
  /// that it crosses are skipped, and the rest are blended as they are mixed.
  void filterRow(const Bitmap& bitmap, Vec2 start, Vec2 step, std::uint32_t weight, Pixel* out,
                 int count) const {
    const std::uint32_t uStep = fixed(step.x);
    const std::uint32_t vStep = fixed(step.y);
    const std::uint32_t uEnd = fixed(bitmap.width() + 1);
    const std::uint32_t vEnd = fixed(bitmap.height() + 1);
    const Pixel* corner = bitmap.row(-1) - 1;
    const std::size_t stride = bitmap.stride();

    // Counted in the frame, a mix that starts in a row reads it and the next one.
    const float lastY = start.y + step.y * std::max(count - 1, 0);
    const int lowestRow = std::clamp<int>(std::floor(std::min(start.y, lastY)), 0, size_.height);
    const int highestRow = std::clamp<int>(std::floor(std::max(start.y, lastY)), 0, size_.height);
    // Made once the picture is first drawn turned.
    if (!reaches_) {
      reaches_.emplace(extents_);
      bytes_ += reaches_->bytes();
    }
    const auto [lowest, highest] = reaches_->over(lowestRow, highestRow + 1);
    if (lowest == highest) return;
    float first = 0;
    float last = count;
    narrow(start.x - lowest, step.x, highest + 1 - lowest, first, last);
    const int begin = std::max(0, static_cast<int>(std::floor(first)));
    const int end = std::min(count, static_cast<int>(std::ceil(last)) + 1);

    int i = begin;
    std::uint32_t u = fixed(start.x) + begin * uStep;
    std::uint32_t v = fixed(start.y) + begin * vStep;
    if (wide::isAvailable() && begin < end) {
      const wide::Turn turn = {corner, stride, uStep, vStep, uEnd, vEnd, weight};
      const int done = wide::filter(turn, u, v, out + begin, end - begin);
      i += done;
      u += done * uStep;
      v += done * vStep;
    }
    for (; i < end; ++i, u += uStep, v += vStep) {
      if (u >= uEnd || v >= vEnd) continue;
      const Pixel* above = corner + (v >> 16) * stride + (u >> 16);
      const Pixel* below = above + stride;
      if ((above[0] | above[1] | below[0] | below[1]) == 0) continue;

      const Pixel pixel = mixedBetween(above, below, u >> 8 & 0xff, v >> 8 & 0xff);
      out[i] = over(weight < kFullWeight ? scaled(pixel, weight) : pixel, out[i]);
    }
  }

  /// Laying a transparent pixel over leaves the canvas as it was, and an opaque one covers it, so
  /// one loop without a branch blends them all, several pixels at a time.
  static void layOver(const Pixel* __restrict top, Pixel* __restrict bottom, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bottom[i] = over(top[i], bottom[i]);
  }

  PixelSize size_;
  std::uint64_t made_;
  std::vector<Run> runs_;
  Inked inked_;
  std::vector<Extent> extents_;
  std::vector<Extent> opaque_;
  int widestOpaque_ = 0;
  std::vector<Pixel> runPixels_;
  bool keepsRuns_ = false;
  /// Opaque from edge to edge.
  bool isSolid_ = false;
  mutable std::optional<Bitmap> whole_;
  mutable std::optional<Reaches> reaches_;
  mutable std::array<Stretched, 2> stretched_;
  mutable Pair pair_;
  mutable Transform stretchedFor_;
  mutable wide::ColumnPlan columnPlan_;
  mutable std::vector<Pixel> faded_;
  mutable std::uint32_t stretchedWeight_ = 0;
  /// What it keeps, counted as it grows: every frame asks it of every texture kept.
  mutable std::size_t bytes_ = 0;
};

/// How many of the first drawings of the frame, side by side, hide the whole band, as a level's sky
/// and the menus' backgrounds do, so that clearing it first would be lost work; or none.
std::size_t backdropOf(std::span<const Drawing> drawings, const Band& band) {
  int covered = 0;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const auto* texture = static_cast<const SoftwareTexture*>(drawings[i].texture);
    if (!texture->hidesFrom(drawings[i].toCanvas, drawings[i].alpha, band, covered)) return 0;
    if (covered >= band.width) return i + 1;
  }
  return 0;
}

/// Rows of a band, from `top` to `bottom`, in which every drawing before `first` is hidden whole by
/// the opaque pixels of those from `first` on, as a level's ground hides the sky and the orb.
struct Hidden {
  int top;
  int bottom;
  std::size_t first;
};

/// A drawing's texture and the rows of the canvas that it may touch.
using Laid = std::pair<const SoftwareTexture*, Rows>;

/// Whether the spans side by side cover every column from 0 to `width`.
bool spansAll(std::vector<Extent>& spans, int width) {
  std::ranges::sort(spans, {}, &Extent::begin);
  int covered = 0;
  for (const Extent& span : spans) {
    if (span.begin > covered) return false;
    covered = std::max(covered, span.end);
  }
  return covered >= width;
}

/// What finding the hidden rows of each band works with.
struct HiddenRows {
  std::vector<Hidden> parts;
  std::vector<std::size_t> hiders;
  std::vector<Extent> spans;
};

/// The band in runs of rows that the same drawings hide, from its top down. The backdrop's own
/// drawings hide only each other, and are not asked.
void findHidden(std::span<const Drawing> drawings, std::span<const Laid> laid, const Band& band,
                std::size_t backdrop, HiddenRows& rows) {
  auto& [hidden, hiders, spans] = rows;
  hidden.clear();
  // From the front back, so that each row stops at the drawing nearest the front that completes it.
  hiders.clear();
  int widest = 0;
  for (std::size_t i = drawings.size(); i-- > backdrop;) {
    const auto [texture, covered] = laid[i];
    if (!covered.meet(band)) continue;
    if (const int wide = texture->mayHide(drawings[i].toCanvas, drawings[i].alpha, band.width)) {
      hiders.push_back(i);
      widest += wide;
    }
  }
  // As a menu's buttons, they may be too narrow to hide a row between them.
  if (widest < band.width) {
    hidden.push_back({band.top, band.bottom, 0});
    return;
  }
  for (int y = band.top; y < band.bottom; ++y) {
    std::size_t first = 0;
    spans.clear();
    int total = 0;
    for (const std::size_t i : hiders) {
      const Extent span = laid[i].first->hiddenIn(drawings[i].toCanvas, y, band.width);
      if (span.begin >= span.end) continue;
      spans.push_back(span);
      total += span.end - span.begin;
      if (total >= band.width && spansAll(spans, band.width)) {
        first = i;
        break;
      }
    }
    if (!hidden.empty() && hidden.back().first == first) {
      hidden.back().bottom = y + 1;
    } else {
      hidden.push_back({y, y + 1, first});
    }
  }
}

/// Rows `top` to `bottom` of the band.
Band partOf(const Band& band, int top, int bottom) {
  return {{band.row(top), band.pixels.stride}, band.width, top, bottom};
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(FrameTarget& target, PixelSize size, int rowsPerBand)
    : target_(target), size_(size), rowsPerBand_(rowsPerBand) {}

void SoftwareCanvas::resize(PixelSize size) {
  if (size == size_) return;
  size_ = size;
  forget();
}

void SoftwareCanvas::forget() {
  drawn_.clear();
}

int SoftwareCanvas::bandRows(int width) {
  // A quarter of a megabyte stays in the cache of a core, beside what is read into it.
  constexpr std::size_t kBandBytes = 256 * 1024;
  return std::max(static_cast<int>(kBandBytes / sizeof(Pixel) / std::max(width, 1)), 1);
}

void SoftwareCanvas::paint(std::span<const Drawing> drawings) {
  std::vector<Laid> laid;
  laid.reserve(drawings.size());
  for (const Drawing& drawing : drawings) {
    // Every texture of this canvas was made by `prepare`.
    const auto* texture = static_cast<const SoftwareTexture*>(drawing.texture);
    laid.emplace_back(texture, texture->rowsCovered(drawing.toCanvas));
  }
  HiddenRows hidden;
  std::vector<Laying> laying;
  const int rows = rowsPerBand_ > 0 ? rowsPerBand_ : bandRows(size_.width);
  drawn_.resize((size_.height + rows - 1) / rows);
  for (int top = 0; top < size_.height; top += rows) {
    const int bottom = std::min(top + rows, size_.height);
    Band band = {{}, size_.width, top, bottom};
    const std::size_t backdrop = backdropOf(drawings, band);
    findHidden(drawings, laid, band, backdrop, hidden);
    // A band's pixels are made from the drawings that show in it alone, in their order: not those
    // that the ground hides in every row of it.
    const std::size_t firstShown = std::ranges::min(hidden.parts, {}, &Hidden::first).first;
    laying.clear();
    for (std::size_t i = firstShown; i < drawings.size(); ++i) {
      const auto [texture, covered] = laid[i];
      if (!covered.meet(band)) continue;
      laying.push_back({texture->made(), drawings[i].toCanvas, drawings[i].alpha});
    }
    DrawnBand& drawn = drawn_[top / rows];
    if (drawn.isKnown && drawn.from == laying) continue;
    drawn.isKnown = true;
    std::swap(drawn.from, laying);

    band.pixels = target_.rowsFor(top, bottom);
    if (backdrop == 0) {
      for (int y = top; y < bottom; ++y) std::fill_n(band.row(y), size_.width, kOpaque);
    }
    for (std::size_t i = firstShown; i < drawings.size(); ++i) {
      const auto [texture, covered] = laid[i];
      if (!covered.meet(band)) continue;
      // Each stretch of rows in which the drawing shows, drawn as a band of its own.
      int from = top;
      int to = top;
      for (const Hidden& part : hidden.parts) {
        if (i >= part.first) {
          to = part.bottom;
          continue;
        }
        if (from < to)
          texture->draw(drawings[i].toCanvas, drawings[i].alpha, partOf(band, from, to));
        from = to = part.bottom;
      }
      if (from < to) texture->draw(drawings[i].toCanvas, drawings[i].alpha, partOf(band, from, to));
    }
    target_.drawn(top, bottom);
  }
}

std::unique_ptr<Texture> SoftwareCanvas::prepare(Bitmap bitmap) {
  return std::make_unique<SoftwareTexture>(std::move(bitmap), ++texturesMade_);
}

}  // namespace platform
