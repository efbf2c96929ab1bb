#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bake {

/// What a variable holds and an expression gives: a number or a text.
class Value {
 public:
  Value(double number) : content_(number) {}
  Value(std::string text) : content_(std::move(text)) {}

  /// A number if the whole of `text` reads as one, and otherwise the text.
  static Value read(std::string_view text);

  bool isText() const { return std::holds_alternative<std::string>(content_); }

  /// Throws `Error` for a text that does not read as a number.
  double number() const;

  /// Numbers are written with at most five decimals. Throws `Error` for one that is not finite.
  std::string text() const;

  /// Everything is true but zero and the empty text.
  bool isTrue() const;

  /// A number equals a text that reads as that number.
  bool operator==(const Value& other) const;

 private:
  std::optional<double> asNumber() const;

  std::variant<double, std::string> content_;
};

}  // namespace bake
