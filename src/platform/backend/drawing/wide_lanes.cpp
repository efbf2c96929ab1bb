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

/// The canvas's pixels unpacked as `unpacked` does, but each channel in the upper byte of its lane,
/// so that one product's upper half is the channel's share.
template <bool kIsHigh>
WIDE __m256i raised(__m256i pixels) {
  const __m256i zero = _mm256_setzero_si256();
  return kIsHigh ? _mm256_unpackhi_epi8(zero, pixels) : _mm256_unpacklo_epi8(zero, pixels);
}

/// As `over`, on a canvas `raised`.
WIDE __m256i laidOver(__m256i top, __m256i bottom) {
  const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6,
                                          7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i rests = _mm256_sub_epi16(everyLane(kFullWeight), _mm256_shuffle_epi8(top, alphas));
  return _mm256_add_epi16(top, _mm256_mulhi_epu16(bottom, rests));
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

/// Eight pixels from `from` on, at `offsets` from it or, straight, as they lie.
template <bool kIsStraight>
WIDE __m256i readAt(const Pixel* from, __m256i offsets) {
  return kIsStraight ? load(from) : shuffled(from, offsets);
}

/// Wherever a picture is turned at its own size or smaller, eight neighbours on the canvas read
/// within eight neighbouring columns of the bitmap, and within a few of its rows, as many as they
/// cross. Then each of those rows is read as neighbouring eights and shuffled into place, and each
/// pixel takes its own two rows', which costs less than reading the pixels one by one. `upper` is
/// where the first row is read, in the eight's first column, `upperRow` which row it is, and
/// `crossed` how many rows below it the lowest of the eight lies. Straight, the eight read eight
/// columns side by side, and need no shuffle.
template <bool kIsStraight>
WIDE Neighbours neighboursNear(const Pixel* upper, std::ptrdiff_t stride, int upperRow, int crossed,
                               __m256i rows, __m256i offsets) {
  const Pixel* lower = upper + stride;
  Neighbours read = {readAt<kIsStraight>(upper, offsets), readAt<kIsStraight>(upper + 1, offsets),
                     readAt<kIsStraight>(lower, offsets), readAt<kIsStraight>(lower + 1, offsets)};
  __m256i left = read.belowLeft;
  __m256i right = read.belowRight;
  for (int row = 1; row <= crossed; ++row) {
    lower += stride;
    const __m256i nextLeft = readAt<kIsStraight>(lower, offsets);
    const __m256i nextRight = readAt<kIsStraight>(lower + 1, offsets);
    const __m256i isHere = _mm256_cmpeq_epi32(rows, everyPixel(upperRow + row));
    read = {_mm256_blendv_epi8(read.aboveLeft, left, isHere),
            _mm256_blendv_epi8(read.aboveRight, right, isHere),
            _mm256_blendv_epi8(read.belowLeft, nextLeft, isHere),
            _mm256_blendv_epi8(read.belowRight, nextRight, isHere)};
    left = nextLeft;
    right = nextRight;
  }
  return read;
}

/// Half of the eight turned pixels, filtered, faded and laid over the canvas. `us` and `vs` are
/// where they fall, with 16 bits of fraction.
template <bool kIsHigh, bool kIsFaded>
WIDE __m256i filteredHalf(const Neighbours& read, __m256i us, __m256i vs, __m256i under,
                          std::uint32_t weight) {
  // Each pixel's weight is the upper byte of its fraction, the second of its 32 bits: spread to
  // all four of its lanes.
  const __m256i spread =
      kIsHigh ? _mm256_setr_epi8(9, -1, 9, -1, 9, -1, 9, -1, 13, -1, 13, -1, 13, -1, 13, -1, 9, -1,
                                 9, -1, 9, -1, 9, -1, 13, -1, 13, -1, 13, -1, 13, -1)
              : _mm256_setr_epi8(1, -1, 1, -1, 1, -1, 1, -1, 5, -1, 5, -1, 5, -1, 5, -1, 1, -1, 1,
                                 -1, 1, -1, 1, -1, 5, -1, 5, -1, 5, -1, 5, -1);
  const __m256i across = _mm256_shuffle_epi8(us, spread);
  __m256i pixel = mixedBy(
      mixedBy(unpacked<kIsHigh>(read.aboveLeft), unpacked<kIsHigh>(read.aboveRight), across),
      mixedBy(unpacked<kIsHigh>(read.belowLeft), unpacked<kIsHigh>(read.belowRight), across),
      _mm256_shuffle_epi8(vs, spread));
  if constexpr (kIsFaded) pixel = scaledBy(pixel, weight);
  return laidOver(pixel, raised<kIsHigh>(under));
}

WIDE void put(std::uint16_t* to, __m256i lanes) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), lanes);
}

/// How far the lower row's channels lie from the upper's, times 128.
WIDE __m256i apart(__m256i from, __m256i to) {
  return _mm256_slli_epi16(_mm256_sub_epi16(to, from), 7);
}

/// An eight of a pair's lanes.
struct PairEight {
  __m256i upperLow;
  __m256i upperHigh;
  __m256i apartLow;
  __m256i apartHigh;
};

WIDE PairEight pairEight(const std::uint16_t* lanes) {
  return {load(lanes), load(lanes + 16), load(lanes + 32), load(lanes + 48)};
}

/// Half of an eight of a pair, mixed by twice the weight in each lane.
WIDE __m256i mixedFromPair(__m256i upper, __m256i apart, __m256i doubledWeights) {
  return _mm256_add_epi16(upper, _mm256_mulhi_epi16(apart, doubledWeights));
}

#undef WIDE

}  // namespace

bool isAvailable() {
  static const bool kIsAvailable = __builtin_cpu_supports("avx2");
  return kIsAvailable;
}

// Unpacked, the upper row's channels take the first two registers of an eight, and the lower's
// less the upper's, times 128 to fill the lane's sign, the other two. The product of that with
// twice the weight has in its upper half the difference times the weight, over 256, rounded down as
// the sums of `mixed` are, so that adding the upper row's channel gives exactly that mix.
[[gnu::target("avx2")]] void pairRows(const Pixel* upper, const Pixel* lower, std::size_t eights,
                                      std::uint16_t* lanes) {
  for (std::size_t eight = 0; eight < eights; ++eight, lanes += kPairLanes) {
    const __m256i above = load(upper + eight * kEight);
    const __m256i below = load(lower + eight * kEight);
    put(lanes, unpacked<false>(above));
    put(lanes + 16, unpacked<true>(above));
    put(lanes + 32, apart(unpacked<false>(above), unpacked<false>(below)));
    put(lanes + 48, apart(unpacked<true>(above), unpacked<true>(below)));
  }
}

namespace {

template <bool kHasNext>
[[gnu::target("avx2")]] std::size_t mixPairOverRows(const std::uint16_t* lanes, std::uint32_t down,
                                                    Pixel* bottom, std::uint32_t nextDown,
                                                    Pixel* next, std::size_t count) {
  const __m256i downs = everyLane(down * 2);
  const __m256i nextDowns = everyLane(nextDown * 2);
  std::size_t i = 0;
  for (; i + kEight <= count; i += kEight, lanes += kPairLanes) {
    const PairEight pair = pairEight(lanes);
    const __m256i under = load(bottom + i);
    store(bottom + i,
          laidOver(mixedFromPair(pair.upperLow, pair.apartLow, downs), raised<false>(under)),
          laidOver(mixedFromPair(pair.upperHigh, pair.apartHigh, downs), raised<true>(under)));
    if constexpr (kHasNext) {
      const __m256i below = load(next + i);
      store(
          next + i,
          laidOver(mixedFromPair(pair.upperLow, pair.apartLow, nextDowns), raised<false>(below)),
          laidOver(mixedFromPair(pair.upperHigh, pair.apartHigh, nextDowns), raised<true>(below)));
    }
  }
  return i;
}

}  // namespace

std::size_t mixPairOver(const std::uint16_t* lanes, std::uint32_t down, Pixel* bottom,
                        std::uint32_t nextDown, Pixel* next, std::size_t count) {
  return next ? mixPairOverRows<true>(lanes, down, bottom, nextDown, next, count)
              : mixPairOverRows<false>(lanes, down, bottom, nextDown, next, count);
}

[[gnu::target("avx2")]] std::size_t fade(const Pixel* in, std::uint32_t weight, Pixel* out,
                                         std::size_t count) {
  std::size_t i = 0;
  for (; i + kEight <= count; i += kEight) {
    const __m256i pixels = load(in + i);
    store(out + i, scaledBy(unpacked<false>(pixels), weight),
          scaledBy(unpacked<true>(pixels), weight));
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

namespace {

/// Where the eight are not near each other, or not all inside the bitmap, they are read one by
/// one, and a pixel outside the bitmap reads the frame's first pixel and is then made transparent.
/// Seldom needed, and kept out of the loop, whose registers it would crowd.
[[gnu::target("avx2"), gnu::noinline]] Neighbours neighboursOf(const Turn& turn, __m256i us,
                                                               __m256i vs) {
  // Unsigned comparisons, by way of signed ones.
  const __m256i sign = everyPixel(0x80000000U);
  const __m256i inside = _mm256_and_si256(
      _mm256_cmpgt_epi32(everyPixel(turn.uEnd ^ 0x80000000U), _mm256_xor_si256(us, sign)),
      _mm256_cmpgt_epi32(everyPixel(turn.vEnd ^ 0x80000000U), _mm256_xor_si256(vs, sign)));
  if (_mm256_testz_si256(inside, inside)) {
    const __m256i none = _mm256_setzero_si256();
    return {none, none, none, none};
  }
  const auto stride = static_cast<std::ptrdiff_t>(turn.stride);
  const __m256i at = _mm256_and_si256(
      _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(vs, 16), everyPixel(stride)),
                       _mm256_srli_epi32(us, 16)),
      inside);
  const auto* first = reinterpret_cast<const int*>(turn.corner);
  return {gathered(first, at, inside), gathered(first + 1, at, inside),
          gathered(first + stride, at, inside), gathered(first + stride + 1, at, inside)};
}

/// One loop for the faded and one for the rest. The turn is a copy, which the stores to the canvas
/// cannot change, so that it is not read again after each of them.
template <bool kIsFaded>
[[gnu::target("avx2")]] int filterEights(const Turn turn, std::uint32_t u, std::uint32_t v,
                                         Pixel* out, int count) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i us = _mm256_add_epi32(everyPixel(u), _mm256_mullo_epi32(lanes, everyPixel(turn.uStep)));
  __m256i vs = _mm256_add_epi32(everyPixel(v), _mm256_mullo_epi32(lanes, everyPixel(turn.vStep)));
  const auto stride = static_cast<std::ptrdiff_t>(turn.stride);

  // From the first of an eight to its last.
  const std::uint32_t uSpan = (kEight - 1) * turn.uStep;
  const std::uint32_t vSpan = (kEight - 1) * turn.vStep;
  // At its own size or smaller, a turned picture keeps each eight within eight columns and eight
  // rows, mostly: each eight is asked.
  const auto lean = [](std::uint32_t step) {
    return std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(step)));
  };
  const bool isNear = lean(turn.uStep) * (kEight - 1) < kEight * 0x10000 &&
                      lean(turn.vStep) * (kEight - 1) < kEight * 0x10000;
  // Both ends of an eight left of this read their columns and the next eight from inside the row.
  // A row of no more than eight pixels has no such eight.
  const std::uint32_t uNear =
      isNear && stride > kEight
          ? static_cast<std::uint32_t>(std::min<std::int64_t>(turn.uEnd, (stride - kEight) << 16))
          : 0;
  const bool isRising = static_cast<std::int32_t>(turn.uStep) < 0;
  const bool isClimbing = static_cast<std::int32_t>(turn.vStep) < 0;

  int i = 0;
  for (; i + kEight <= count; i += kEight, u += turn.uStep * kEight, v += turn.vStep * kEight,
                              us = _mm256_add_epi32(us, everyPixel(turn.uStep * kEight)),
                              vs = _mm256_add_epi32(vs, everyPixel(turn.vStep * kEight))) {
    // The eight lie on a line, so they are all inside if both ends are.
    const std::uint32_t uLast = u + uSpan;
    const std::uint32_t vLast = v + vSpan;
    Neighbours read;
    const auto lowest = static_cast<int>((isRising ? uLast : u) >> 16);
    const auto highest = static_cast<int>((isRising ? u : uLast) >> 16);
    const auto upperRow = static_cast<int>((isClimbing ? vLast : v) >> 16);
    const auto lowerRow = static_cast<int>((isClimbing ? v : vLast) >> 16);
    if (u < uNear && uLast < uNear && v < turn.vEnd && vLast < turn.vEnd &&
        highest - lowest < kEight && lowerRow - upperRow < kEight) {
      const Pixel* upper = turn.corner + upperRow * stride + lowest;
      const int crossed = lowerRow - upperRow;
      const __m256i rows = _mm256_srli_epi32(vs, 16);
      const __m256i offsets = _mm256_sub_epi32(_mm256_srli_epi32(us, 16), everyPixel(lowest));
      // Going right by less than two columns a pixel, eight that span eight columns step one column
      // each, and read them as they lie: the title, at its own size, nearly always does.
      read = !isRising && highest - lowest == kEight - 1
                 ? neighboursNear<true>(upper, stride, upperRow, crossed, rows, offsets)
                 : neighboursNear<false>(upper, stride, upperRow, crossed, rows, offsets);
    } else {
      read = neighboursOf(turn, us, vs);
    }
    const __m256i any = _mm256_or_si256(_mm256_or_si256(read.aboveLeft, read.aboveRight),
                                        _mm256_or_si256(read.belowLeft, read.belowRight));
    if (_mm256_testz_si256(any, any)) continue;

    const __m256i under = load(out + i);
    store(out + i, filteredHalf<false, kIsFaded>(read, us, vs, under, turn.weight),
          filteredHalf<true, kIsFaded>(read, us, vs, under, turn.weight));
  }
  return i;
}

}  // namespace

int filter(const Turn& turn, std::uint32_t u, std::uint32_t v, Pixel* out, int count) {
  return turn.weight < kFullWeight ? filterEights<true>(turn, u, v, out, count)
                                   : filterEights<false>(turn, u, v, out, count);
}
#else
bool isAvailable() {
  return false;
}

void pairRows(const Pixel*, const Pixel*, std::size_t, std::uint16_t*) {}

std::size_t mixPairOver(const std::uint16_t*, std::uint32_t, Pixel*, std::uint32_t, Pixel*,
                        std::size_t) {
  return 0;
}

std::size_t fade(const Pixel*, std::uint32_t, Pixel*, std::size_t) {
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
