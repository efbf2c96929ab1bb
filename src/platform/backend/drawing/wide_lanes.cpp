#include "platform/backend/drawing/wide_lanes.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::wide {

ColumnPlan::ColumnPlan(std::uint32_t start, std::uint32_t step, std::uint32_t end, int pixels,
                       int rowLength)
    : uStart(start), uStep(step), count(pixels) {
  const int eights = pixels / kEight;
  firsts.assign(eights, -1);
  offsets.assign(static_cast<std::size_t>(eights) * kEight, 0);
  weights.assign(static_cast<std::size_t>(eights) * kEight * 4, 0);
  for (int eight = 0; eight < eights; ++eight) {
    std::array<std::uint32_t, kEight> us{};
    for (int j = 0; j < kEight; ++j) {
      us[j] = uStart + static_cast<std::uint32_t>(eight * kEight + j) * uStep;
    }
    if (std::ranges::any_of(us, [&](std::uint32_t u) { return u >= end; })) continue;
    const auto [lowest, highest] = std::ranges::minmax(us);
    const auto first = static_cast<int>(lowest >> 16);
    // Each of the two loads takes eight neighbours from the row, and must stay inside it.
    if (static_cast<int>(highest >> 16) - first >= kEight || first + kEight + 1 > rowLength) {
      continue;
    }
    firsts[eight] = first;
    for (int j = 0; j < kEight; ++j) {
      offsets[eight * kEight + j] = static_cast<std::int32_t>(us[j] >> 16) - first;
    }
    std::uint16_t* weight = weights.data() + static_cast<std::size_t>(eight) * kEight * 4;
    constexpr std::array kUnpacked = {0, 1, 4, 5, 2, 3, 6, 7};
    for (int k = 0; k < kEight; ++k) {
      std::fill_n(weight + k * 4, 4, static_cast<std::uint16_t>(us[kUnpacked[k]] >> 8 & 0xff));
    }
  }
}

#if defined(__x86_64__)
namespace {

// Unpacking the bytes of eight pixels to 16-bit lanes gives two registers, one with pixels 0, 1, 4
// and 5, the other with 2, 3, 6 and 7: each half of a register is unpacked apart. Packing them
// again puts every pixel back where it was. Each lane has eight spare bits above its channel for
// the products.

#define WIDE [[gnu::target("avx2"), gnu::always_inline]] inline

WIDE __m256i everyLane(std::uint32_t value) {
  return _mm256_set1_epi16(static_cast<std::int16_t>(value));
}

WIDE __m256i everyPixel(std::uint32_t value) {
  return _mm256_set1_epi32(static_cast<std::int32_t>(value));
}

WIDE __m256i load(const void* from) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(from));
}

template <bool kIsHigh>
WIDE __m256i unpacked(__m256i pixels) {
  const __m256i zero = _mm256_setzero_si256();
  return kIsHigh ? _mm256_unpackhi_epi8(pixels, zero) : _mm256_unpacklo_epi8(pixels, zero);
}

/// As `mixed`, with a weight in each lane.
WIDE __m256i mixedBy(__m256i from, __m256i to, __m256i weights) {
  const __m256i rests = _mm256_sub_epi16(everyLane(kFullWeight), weights);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(from, rests), _mm256_mullo_epi16(to, weights)), 8);
}

WIDE __m256i scaledBy(__m256i pixels, std::uint32_t weight) {
  return _mm256_srli_epi16(_mm256_mullo_epi16(pixels, everyLane(weight)), 8);
}

/// As `over`.
WIDE __m256i laidOver(__m256i top, __m256i bottom) {
  const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6,
                                          7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i rests = _mm256_sub_epi16(everyLane(kFullWeight), _mm256_shuffle_epi8(top, alphas));
  return _mm256_add_epi16(top, _mm256_srli_epi16(_mm256_mullo_epi16(bottom, rests), 8));
}

WIDE void store(Pixel* to, __m256i low, __m256i high) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_packus_epi16(low, high));
}

/// Eight pixels read at the given offsets from `from`.
WIDE __m256i shuffled(const Pixel* from, __m256i offsets) {
  return _mm256_permutevar8x32_epi32(load(from), offsets);
}

/// Eight pixels read one by one, and transparent outside.
WIDE __m256i gathered(const int* from, __m256i at, __m256i inside) {
  return _mm256_and_si256(_mm256_i32gather_epi32(from, at, 4), inside);
}

/// The four pixels of the bitmap that each of eight pixels of the canvas mixes.
struct Neighbours {
  __m256i aboveLeft;
  __m256i aboveRight;
  __m256i belowLeft;
  __m256i belowRight;
};

/// Where the eight fall in one row of the bitmap and within eight columns, as they mostly do when a
/// picture is turned a little, they are read as two neighbouring eights from each of the two rows
/// and shuffled into place; elsewhere one by one. A pixel outside the bitmap reads the frame's
/// first pixel, and is then made transparent.
WIDE Neighbours neighbours(const Turn& turn, __m256i inside, __m256i rows, __m256i columns) {
  const auto stride = static_cast<std::ptrdiff_t>(turn.stride);
  const int firstColumn = _mm256_cvtsi256_si32(columns);
  const int lastColumn = _mm256_extract_epi32(columns, 7);
  const int lowest = std::min(firstColumn, lastColumn);
  const __m256i firstRow = _mm256_permutevar8x32_epi32(rows, _mm256_setzero_si256());
  const bool isInOneRow =
      _mm256_movemask_epi8(_mm256_and_si256(inside, _mm256_cmpeq_epi32(rows, firstRow))) == -1;
  if (isInOneRow && std::abs(lastColumn - firstColumn) < kEight && lowest + kEight + 1 <= stride) {
    const Pixel* first = turn.corner + _mm256_cvtsi256_si32(rows) * stride + lowest;
    const __m256i offsets = _mm256_sub_epi32(columns, _mm256_set1_epi32(lowest));
    return {shuffled(first, offsets), shuffled(first + 1, offsets),
            shuffled(first + stride, offsets), shuffled(first + stride + 1, offsets)};
  }
  const __m256i at = _mm256_and_si256(
      _mm256_add_epi32(_mm256_mullo_epi32(rows, everyPixel(turn.stride)), columns), inside);
  const auto* corner = reinterpret_cast<const int*>(turn.corner);
  return {gathered(corner, at, inside), gathered(corner + 1, at, inside),
          gathered(corner + stride, at, inside), gathered(corner + stride + 1, at, inside)};
}

/// Half of the eight turned pixels, filtered, faded and laid over the canvas.
template <bool kIsHigh>
WIDE __m256i filteredHalf(const Neighbours& read, __m256i across, __m256i down, __m256i under,
                          std::uint32_t weight) {
  // Each pixel's weight, in the lowest byte of its own 32 bits, for all four of its lanes.
  const __m256i spread =
      kIsHigh ? _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8, -1,
                                 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1)
              : _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0,
                                 -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
  const __m256i acrossLanes = _mm256_shuffle_epi8(across, spread);
  __m256i pixel = mixedBy(
      mixedBy(unpacked<kIsHigh>(read.aboveLeft), unpacked<kIsHigh>(read.aboveRight), acrossLanes),
      mixedBy(unpacked<kIsHigh>(read.belowLeft), unpacked<kIsHigh>(read.belowRight), acrossLanes),
      _mm256_shuffle_epi8(down, spread));
  if (weight < kFullWeight) pixel = scaledBy(pixel, weight);
  return laidOver(pixel, unpacked<kIsHigh>(under));
}

#undef WIDE

}  // namespace

bool isAvailable() {
  static const bool kIsAvailable = __builtin_cpu_supports("avx2");
  return kIsAvailable;
}

[[gnu::target("avx2")]] std::size_t mixOver(const Pixel* upper, const Pixel* lower,
                                            std::uint32_t down, Pixel* bottom, std::size_t count) {
  const __m256i downs = everyLane(down);
  std::size_t i = 0;
  for (; i + kEight <= count; i += kEight) {
    const __m256i above = load(upper + i);
    const __m256i below = load(lower + i);
    const __m256i under = load(bottom + i);
    store(bottom + i,
          laidOver(mixedBy(unpacked<false>(above), unpacked<false>(below), downs),
                   unpacked<false>(under)),
          laidOver(mixedBy(unpacked<true>(above), unpacked<true>(below), downs),
                   unpacked<true>(under)));
  }
  return i;
}

[[gnu::target("avx2")]] int stretch(const Pixel* in, const ColumnPlan& plan, int eight, int last,
                                    Pixel* out) {
  for (; eight < last && plan.firsts[eight] >= 0; ++eight) {
    const __m256i columns = load(&plan.offsets[eight * kEight]);
    const Pixel* from = in + plan.firsts[eight];
    const __m256i lefts = shuffled(from, columns);
    const __m256i rights = shuffled(from + 1, columns);
    const std::uint16_t* weights = &plan.weights[static_cast<std::size_t>(eight) * kEight * 4];
    store(out + eight * kEight,
          mixedBy(unpacked<false>(lefts), unpacked<false>(rights), load(weights)),
          mixedBy(unpacked<true>(lefts), unpacked<true>(rights), load(weights + 16)));
  }
  return eight * kEight;
}

[[gnu::target("avx2")]] int filter(const Turn& turn, std::uint32_t u, std::uint32_t v, Pixel* out,
                                   int count) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i us = _mm256_add_epi32(everyPixel(u), _mm256_mullo_epi32(lanes, everyPixel(turn.uStep)));
  __m256i vs = _mm256_add_epi32(everyPixel(v), _mm256_mullo_epi32(lanes, everyPixel(turn.vStep)));
  // Unsigned comparisons, by way of signed ones.
  const __m256i sign = everyPixel(0x80000000U);
  const __m256i uEnd = everyPixel(turn.uEnd ^ 0x80000000U);
  const __m256i vEnd = everyPixel(turn.vEnd ^ 0x80000000U);
  const __m256i fraction = everyPixel(0xff);

  int i = 0;
  for (; i + kEight <= count; i += kEight,
                              us = _mm256_add_epi32(us, everyPixel(turn.uStep * kEight)),
                              vs = _mm256_add_epi32(vs, everyPixel(turn.vStep * kEight))) {
    const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(uEnd, _mm256_xor_si256(us, sign)),
                                            _mm256_cmpgt_epi32(vEnd, _mm256_xor_si256(vs, sign)));
    if (_mm256_testz_si256(inside, inside)) continue;
    const Neighbours read =
        neighbours(turn, inside, _mm256_srli_epi32(vs, 16), _mm256_srli_epi32(us, 16));
    const __m256i any = _mm256_or_si256(_mm256_or_si256(read.aboveLeft, read.aboveRight),
                                        _mm256_or_si256(read.belowLeft, read.belowRight));
    if (_mm256_testz_si256(any, any)) continue;

    const __m256i across = _mm256_and_si256(_mm256_srli_epi32(us, 8), fraction);
    const __m256i down = _mm256_and_si256(_mm256_srli_epi32(vs, 8), fraction);
    const __m256i under = load(out + i);
    store(out + i, filteredHalf<false>(read, across, down, under, turn.weight),
          filteredHalf<true>(read, across, down, under, turn.weight));
  }
  return i;
}
#else
bool isAvailable() {
  return false;
}

std::size_t mixOver(const Pixel*, const Pixel*, std::uint32_t, Pixel*, std::size_t) {
  return 0;
}

int stretch(const Pixel*, const ColumnPlan&, int eight, int, Pixel*) {
  return eight * kEight;
}

int filter(const Turn&, std::uint32_t, std::uint32_t, Pixel*, int) {
  return 0;
}
#endif

}  // namespace platform::wide
