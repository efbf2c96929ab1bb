/*
 * Converts between the two forms of a `Value`. `readNumber` alone decides which texts count as
 * numbers, so reading, arithmetic, truth and comparison agree on it.
 */
#include "bake/language/value.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "bake/error.h"

namespace bake {
namespace {

std::optional<double> readNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // Refuses a number with anything after it, and also "inf" and "nan", which `from_chars` accepts.
  // An empty text fails as well.
  if (failure != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

Value Value::read(std::string_view text) {
  if (const auto number = readNumber(text)) return *number;
  return std::string(text);
}

double Value::number() const {
  if (const auto number = asNumber()) return *number;
  throw Error(fmt::format("'{}' is not a number", text()));
}

// Text passes through unchanged, while a number is rounded: 0.123456 becomes 0.12346.
std::string Value::text() const {
  if (isText()) return std::get<std::string>(content_);
  const double number = std::get<double>(content_);
  if (!std::isfinite(number)) throw Error("the result is not a finite number");
  // Adding zero turns the negative zero into a plain one.
  const double rounded = std::round(number * 1e5) / 1e5 + 0.0;
  return fmt::to_string(rounded);
}

// A text that reads as zero, such as "0.0", is false too.
bool Value::isTrue() const {
  const auto number = asNumber();
  return number ? *number != 0 : !std::get<std::string>(content_).empty();
}

// Two texts compare letter by letter, so "1" and "1.0" differ although both equal the number 1. A
// text that is no number never equals one.
bool Value::operator==(const Value& other) const {
  return isText() == other.isText() ? content_ == other.content_ : asNumber() == other.asNumber();
}

std::optional<double> Value::asNumber() const {
  return isText() ? readNumber(std::get<std::string>(content_)) : std::get<double>(content_);
}

}  // namespace bake
