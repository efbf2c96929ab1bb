#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend/drawing/pixel.h"

/// The loops that cost most in a frame, eight pixels at a time on a processor that can, each with
/// exactly the sums of its one-pixel-at-a-time form. Each does as many whole eights as it can and
/// says how far it got, and the caller does the rest one by one; without the wide lanes they do
/// nothing.
namespace platform::wide {

constexpr int kEight = 8;

bool isAvailable();

/// Each eight of two rows made ready by `pairRows` takes this many lanes.
constexpr int kPairLanes = 8 * kEight;

/// Makes two rows that many rows of the canvas mix, each by its own weight, as they do where a
/// picture is magnified, ready for `mixPairOver`: for each of the `eights`, the upper row's
/// channels, and how far the lower row's lie from them, so that a mix takes one product a channel.
void pairRows(const Pixel* upper, const Pixel* lower, std::size_t eights, std::uint16_t* lanes);

/// Mixes the upper row with the lower one by `down`, as `mixed` does, from the two rows made ready
/// by `pairRows`, and lays that over `bottom`, for as many whole eights as `count` holds. Where
/// `next` is given, the same is done by `nextDown` over it in the same pass, as the next row of the
/// canvas mostly mixes the same two rows.
std::size_t mixPairOver(const std::uint16_t* lanes, std::uint32_t down, Pixel* bottom,
                        std::uint32_t nextDown, Pixel* next, std::size_t count);

/// Where the pixels of a stretched row read the bitmap's row, the same for every row of one draw,
/// for each eight of them that lie within eight neighbouring columns.
struct ColumnPlan {
  std::uint32_t uStart = 0;
  std::uint32_t uStep = 0;
  int count = -1;

  /// For each eight: the column that the first of its mixes reads, or -1 if they are mixed one by
  /// one.
  std::vector<std::int32_t> firsts;
  /// For each pixel: its column, counted from its eight's first.
  std::vector<std::int32_t> offsets;
  /// For each pixel, four times: how far it lies towards the next column, in the order in which
  /// unpacking lays the pixels out, 0, 1, 4, 5 in one register and 2, 3, 6, 7 in the other.
  std::vector<std::uint16_t> weights;

  /// For `pixels` pixels that read a row of `rowLength` pixels, counted in the frame's columns with
  /// 16 bits of fraction: from `start` on, `step` apart, and nothing from `end` on.
  ColumnPlan(std::uint32_t start, std::uint32_t step, std::uint32_t end, int pixels, int rowLength);
  ColumnPlan() = default;

  bool isFor(std::uint32_t start, std::uint32_t step, int pixels) const {
    return start == uStart && step == uStep && pixels == count;
  }
};

/// Mixes each pixel of `out` from the eight `eight` on, up to the eight `last` or the first that
/// the plan leaves to be done one by one, from its two columns of `in`; returns the pixel reached.
int stretch(const Pixel* in, const ColumnPlan& plan, int eight, int last, Pixel* out);

/// Each pixel of `in`, faded by `weight` as `scaled` does, into `out`.
std::size_t fade(const Pixel* in, std::uint32_t weight, Pixel* out, std::size_t count);

/// How a turned row of the canvas walks through a bitmap, in its frame's columns and rows, with 16
/// bits of fraction: it reads from `corner`, rows `stride` pixels apart, and nothing from `uEnd`
/// and `vEnd` on. `weight` fades it.
struct Turn {
  const Pixel* corner;
  std::size_t stride;
  std::uint32_t uStep;
  std::uint32_t vStep;
  std::uint32_t uEnd;
  std::uint32_t vEnd;
  std::uint32_t weight;
};

/// Mixes each pixel of the row from the four pixels of the bitmap around where it falls, from `u`
/// and `v` on, fades it and lays it over `out`.
int filter(const Turn& turn, std::uint32_t u, std::uint32_t v, Pixel* out, int count);

}  // namespace platform::wide
