/*
 * Holds the functions that an expression can call by name. `callFunction` looks the name up in
 * `kFunctions`, checks the number of arguments against the entry and only then makes the call, so
 * the functions index their arguments without counting them again. Where a number is needed,
 * `number()` throws for a text that does not read as one. Nothing is kept between calls, so equal
 * arguments give equal results, even from `rand`.
 */
#include "bake/language/functions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/format.h>

#include "bake/error.h"

namespace bake {
namespace {

using Arguments = std::span<const Value>;

constexpr double kDegree = std::numbers::pi / 180;

bool isColour(const Value& value) {
  return value.isText() && value.text().starts_with('#');
}

std::array<int, 3> channels(const Value& colour) {
  std::string hex = colour.text();
  // Doubles each digit of a short colour: #fa3 becomes #ffaa33, which gives 255, 170 and 51.
  if (hex.size() == 4) hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
  int rgb = 0;
  const char* end = hex.data() + hex.size();
  if (hex.size() != 7 || hex[0] != '#' || std::from_chars(&hex[1], end, rgb, 16).ptr != end) {
    throw Error(fmt::format("'{}' is not a colour like #rrggbb", colour.text()));
  }
  return {rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff};
}

// `from` alone decides between numbers and colours, and after a colour, a `to` that is not one
// throws. Half way from #000000 to #ff8000 lies #804000.
Value mix(const Value& from, const Value& to, double share) {
  if (!isColour(from)) return std::lerp(from.number(), to.number(), share);
  const auto first = channels(from);
  const auto second = channels(to);
  std::string colour = "#";
  for (std::size_t i = 0; i < first.size(); ++i) {
    const long channel = std::lround(std::lerp(first[i], second[i], share));
    // A share outside 0 to 1 overshoots the ends, and could leave the range that two hex digits
    // hold.
    colour += fmt::format("{:02x}", std::clamp(channel, 0L, 255L));
  }
  return colour;
}

// Takes the present time, then pairs of a time and a value with the times ascending, since the
// search stops at the first time later than now. Before the first key its value holds, and after
// the last key that one's. For 2.5, 2, 10, 4, 20 the share is 0.25: `ramp` gives 12.5 and `keys`
// 11.5625.
Value keyFrames(Arguments arguments, double (*ease)(double)) {
  if (arguments.size() % 2 == 0) throw Error("key frames come in pairs of a time and a value");
  const double now = arguments[0].number();
  for (std::size_t key = 1; key < arguments.size(); key += 2) {
    const double end = arguments[key].number();
    if (now >= end) continue;
    if (key == 1) return arguments[2];
    const double start = arguments[key - 2].number();
    // The key before was already passed, so start <= now < end and the divisor is above zero, even
    // if other keys share a time.
    return mix(arguments[key - 1], arguments[key + 1], ease((now - start) / (end - start)));
  }
  return arguments.back();
}

Value keys(Arguments arguments) {
  return keyFrames(arguments, [](double u) { return u * u * (3 - 2 * u); });
}

Value ramp(Arguments arguments) {
  return keyFrames(arguments, [](double u) { return u; });
}

// SplitMix64 over the seeds' digits: the same on every machine, and blind to rounding noise.
Value repeatableRandom(Arguments seeds) {
  std::uint64_t state = 0;
  for (const Value& seed : seeds) {
    // The comma ends each seed, so that the seeds 1, 23 and 12, 3 differ.
    for (const unsigned char letter : seed.text() + ',') {
      state += letter + 0x9e3779b97f4a7c15;
      state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
      state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
      state ^= state >> 31;
    }
  }
  // The top 53 bits fit a double exactly, which keeps the result below 1.
  return std::ldexp(static_cast<double>(state >> 11), -53);
}

Value pick(Arguments arguments) {
  const Arguments choices = arguments.subspan(1);
  // Flooring first makes the wrapped index whole, from 0 to the last choice: -1 among three
  // choices gives 2. An infinite index comes out of `wrap` as NaN.
  const double index = wrap(std::floor(arguments[0].number()), static_cast<double>(choices.size()));
  if (std::isnan(index)) throw Error("the index of pick() is not a finite number");
  return choices[static_cast<std::size_t>(index)];
}

Value pad(Arguments arguments) {
  // Fills with zeros on the left, so 7 at width 3 is 007. A longer text stays whole.
  return fmt::format("{:0>{}}", arguments[0].text(), std::max(0, int(arguments[1].number())));
}

// The upper limit is applied last and wins if the limits cross: clamp(5, 8, 3) is 3.
Value clamp(Arguments arguments) {
  return std::min(std::max(arguments[0].number(), arguments[1].number()), arguments[2].number());
}

struct Function {
  std::string_view name;
  std::size_t fewestArguments;
  std::size_t mostArguments;
  Value (*call)(Arguments);
};

constexpr std::size_t kAny = SIZE_MAX;

// The counts here must cover every index that a function uses. `min` and `max` compare as numbers
// but return the argument itself, so a text stays a text.
constexpr auto kFunctions = std::to_array<Function>({
    {"sin", 1, 1, [](Arguments a) -> Value { return std::sin(a[0].number() * kDegree); }},
    {"cos", 1, 1, [](Arguments a) -> Value { return std::cos(a[0].number() * kDegree); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"round", 1, 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"sqrt", 1, 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"pow", 2, 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"min", 2, kAny, [](Arguments a) { return std::ranges::min(a, {}, &Value::number); }},
    {"max", 2, kAny, [](Arguments a) { return std::ranges::max(a, {}, &Value::number); }},
    {"clamp", 3, 3, clamp},
    {"mix", 3, 3, [](Arguments a) { return mix(a[0], a[1], a[2].number()); }},
    {"pad", 2, 2, pad},
    {"rand", 1, kAny, repeatableRandom},
    {"pick", 2, kAny, pick},
    {"keys", 3, kAny, keys},
    {"ramp", 3, kAny, ramp},
});

}  // namespace

Value callFunction(std::string_view name, Arguments arguments) {
  const auto* function = std::ranges::find(kFunctions, name, &Function::name);
  if (function == kFunctions.end()) throw Error(fmt::format("unknown function '{}'", name));
  if (arguments.size() < function->fewestArguments || arguments.size() > function->mostArguments) {
    throw Error(fmt::format("{}() does not take {} arguments", name, arguments.size()));
  }
  return function->call(arguments);
}

double wrap(double number, double divisor) {
  // `fmod` takes the sign of `number`: -90 by 360 leaves -90, and adding the divisor gives 270. A
  // zero divisor gives NaN.
  const double rest = std::fmod(number, divisor);
  return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

}  // namespace bake
