#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

/// The columns of a row from its first pixel that is not transparent to its last, or none.
struct Extent {
  int begin = 0;
  int end = 0;

  friend constexpr bool operator==(Extent, Extent) = default;
};

/// The extents of the rows of a bitmap, and of every span of them a power of two long, so
/// that what any span of rows reaches is found in two looks, however many rows it is: a row of the
/// canvas crosses most of a steeply turned picture's rows.
class Reaches {
 public:
  explicit Reaches(const std::vector<Extent>& rows) : spans_{rows} {
    for (std::size_t length = 2; length <= rows.size(); length *= 2) {
      const std::vector<Extent>& halves = spans_.back();
      std::vector<Extent> spans(rows.size() - length + 1);
      for (std::size_t i = 0; i < spans.size(); ++i) {
        spans[i] = unionOf(halves[i], halves[i + length / 2]);
      }
      spans_.push_back(std::move(spans));
    }
    for (const auto& spans : spans_) bytes_ += spans.size() * sizeof(Extent);
  }

  /// Of rows `first` to `last`, both of them included: none, if `last` comes before `first`.
  Extent over(int first, int last) const {
    if (last < first) return {};
    // The two longest spans, a power of two long, that start and end with those rows overlap.
    const unsigned length = std::bit_floor(static_cast<unsigned>(last - first + 1));
    const std::vector<Extent>& spans = spans_[std::countr_zero(length)];
    return unionOf(spans[first], spans[last + 1 - static_cast<int>(length)]);
  }

  /// Counted once, since every frame asks it of every picture.
  std::size_t bytes() const { return bytes_; }

 private:
  static Extent unionOf(const Extent& one, const Extent& other) {
    if (one.begin == one.end) return other;
    if (other.begin == other.end) return one;
    return {std::min(one.begin, other.begin), std::max(one.end, other.end)};
  }

  std::vector<std::vector<Extent>> spans_;
  std::size_t bytes_ = 0;
};

}  // namespace platform
