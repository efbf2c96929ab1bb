/*
 * Evaluates the expressions in attributes. `interpolate` passes what stands between double braces
 * to `evaluate`, while `attributeValue` treats a text that is one single expression apart. The
 * `Evaluator` builds no tree: each rule takes its part off the front of `rest_` and returns a
 * value at once. `skipping_` marks the parts that have to be parsed but must not be looked up or
 * called.
 */
#include "bake/language/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bake/error.h"
#include "bake/language/functions.h"

namespace bake {
namespace {

// The parameter is unsigned because `std::isalnum` is undefined for the negative values that a
// `char` beyond ASCII may have.
bool isNameLetter(unsigned char letter) {
  return std::isalnum(letter) || letter == '_';
}

Value truth(bool holds) {
  return holds ? 1.0 : 0.0;
}

/// Evaluates while it parses, by recursive descent from the loosest operator to the tightest.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  Value whole() {
    Value value = conditional();
    skipBlanks();
    // A complete expression may leave something over: "1 2" ends after the 1 and is refused here.
    if (!rest_.empty()) throw Error(fmt::format("unexpected '{}'", rest_));
    return value;
  }

 private:
  using Rule = Value (Evaluator::*)();

  Value conditional() {
    Value condition = disjunction();
    if (!accept("?")) return condition;
    // Both branches are parsed whatever the condition, since `rest_` has to move past them. The
    // second one takes in a further "?", so "a ? b : c ? d : e" means "a ? b : (c ? d : e)".
    Value yes = branch(condition.isTrue(), &Evaluator::conditional);
    expect(":");
    Value no = branch(!condition.isTrue(), &Evaluator::conditional);
    return condition.isTrue() ? std::move(yes) : std::move(no);
  }

  Value disjunction() {
    Value left = conjunction();
    while (accept("||") || acceptWord("or")) {
      // The right side is skipped once the left is true. With an operator the result is 1 or 0, so
      // "3 || 0" gives 1, while a lone operand passes through unchanged.
      const Value right = branch(!left.isTrue(), &Evaluator::conjunction);
      left = truth(left.isTrue() || right.isTrue());
    }
    return left;
  }

  Value conjunction() {
    Value left = equality();
    while (accept("&&") || acceptWord("and")) {
      const Value right = branch(left.isTrue(), &Evaluator::equality);
      left = truth(left.isTrue() && right.isTrue());
    }
    return left;
  }

  Value equality() {
    Value left = comparison();
    // Comparisons do not chain: "a == b == c" leaves "== c" over, which ends in an error.
    if (accept("==")) return truth(left == comparison());
    if (accept("!=")) return truth(left != comparison());
    return left;
  }

  Value comparison() {
    Value left = sum();
    // The longer symbols come first, or "<" would match the start of "<=" and leave the "="
    // behind.
    if (accept("<=")) return truth(left.number() <= sum().number());
    if (accept(">=")) return truth(left.number() >= sum().number());
    if (accept("<")) return truth(left.number() < sum().number());
    if (accept(">")) return truth(left.number() > sum().number());
    return left;
  }

  Value sum() {
    for (Value left = product();;) {
      if (accept("+")) {
        const Value right = product();
        // One text is enough to make this a joining. It goes from the left, so "1 + 2 + 'a'" adds
        // the numbers before it joins.
        left = left.isText() || right.isText() ? Value(left.text() + right.text())
                                               : Value(left.number() + right.number());
      } else if (accept("-")) {
        left = left.number() - product().number();
      } else {
        return left;
      }
    }
  }

  Value product() {
    for (Value left = unary();;) {
      if (accept("*")) {
        left = left.number() * unary().number();
      } else if (accept("/")) {
        left = left.number() / unary().number();
      } else if (accept("%")) {
        left = wrap(left.number(), unary().number());
      } else {
        return left;
      }
    }
  }

  Value unary() {
    // A sign binds tighter than the other operators, so "!a == b" compares the negated `a` with
    // `b`.
    if (accept("-")) return -unary().number();
    if (accept("+")) return unary().number();
    if (accept("!")) return truth(!unary().isTrue());
    if (accept("'")) return quoted();
    if (accept("(")) {
      Value value = conditional();
      expect(")");
      return value;
    }
    if (rest_.empty()) throw Error("a value is missing at the end");
    // Looking at the first character keeps "inf" and "nan", which `std::from_chars` would read as
    // numbers, as names.
    return rest_[0] == '.' || (rest_[0] >= '0' && rest_[0] <= '9') ? number() : named();
  }

  Value quoted() {
    // Nothing can escape a quote, so the text ends at the next one. Without one, all the rest is
    // taken and `expect` reports it.
    const std::string_view text = take(std::min(rest_.find('\''), rest_.size()));
    expect("'");
    // Skipped text stands as 0, which gives the operators around it a number to work with.
    return skipping_ ? Value(0.0) : Value(std::string(text));
  }

  Value number() {
    double value = 0;
    const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (failure != std::errc()) throw Error(fmt::format("unexpected '{}'", rest_));
    // What follows the digits stays in `rest_`: "2px" leaves "px", which no operator accepts.
    take(end - rest_.data());
    return value;
  }

  Value named() {
    const std::string_view name = take(nameLength());
    if (name.empty()) throw Error(fmt::format("unexpected '{}'", rest_));
    if (accept("(")) return call(name);
    if (skipping_) return 0.0;
    if (const Value* value = scope_.find(name)) return *value;
    throw Error(fmt::format("unknown variable '{}'", name));
  }

  Value call(std::string_view name) {
    std::vector<Value> arguments;
    // At least one argument is needed, as "f()" fails on the bracket where a value should start.
    do {
      arguments.push_back(conditional());
    } while (accept(","));
    expect(")");
    return skipping_ ? Value(0.0) : callFunction(name, arguments);
  }

  // A branch that is not taken is only parsed, so it may name variables that do not exist.
  Value branch(bool taken, Rule rule) {
    // Inside a skipped branch everything stays skipped, even an inner branch that would be taken.
    // The old state comes back afterwards.
    const bool wasSkipping = std::exchange(skipping_, skipping_ || !taken);
    Value value = (this->*rule)();
    skipping_ = wasSkipping;
    return value;
  }

  bool accept(std::string_view symbol) {
    skipBlanks();
    if (!rest_.starts_with(symbol)) return false;
    take(symbol.size());
    return true;
  }

  bool acceptWord(std::string_view word) {
    skipBlanks();
    // The whole name has to match, or the "or" in "order" would pass for an operator.
    return nameLength() == word.size() && accept(word);
  }

  void expect(std::string_view symbol) {
    if (!accept(symbol)) throw Error(fmt::format("a {} is missing", symbol));
  }

  std::size_t nameLength() const {
    return std::ranges::find_if_not(rest_, isNameLetter) - rest_.begin();
  }

  void skipBlanks() {
    while (!rest_.empty() && static_cast<unsigned char>(rest_[0]) <= ' ') take(1);
  }

  // `length` must not exceed what is left, because `remove_prefix` does not check it. The result
  // is a view into the text given to the constructor.
  std::string_view take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }

  std::string_view rest_;
  const Scope& scope_;
  bool skipping_ = false;
};

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope) {
  try {
    Value value = Evaluator(expression, scope).whole();
    // Only the final result is checked: "1 / 0" is refused, but "1 / 0 > 5" gives 1.
    if (!value.isText() && !std::isfinite(value.number())) {
      throw Error("the result is not a finite number");
    }
    return value;
  } catch (const Error& error) {
    throw Error(fmt::format("{} in \"{}\"", error.what(), expression));
  }
}

std::string interpolate(std::string_view text, const Scope& scope) {
  std::string result;
  // `text` shrinks to what follows each expression, so a result that contains braces itself is not
  // evaluated again.
  for (auto open = text.find("{{"); open != text.npos; open = text.find("{{")) {
    const auto close = text.find("}}", open);
    if (close == text.npos) throw Error(fmt::format("\"{}\" is not closed", text.substr(open)));
    result += text.substr(0, open);
    result += evaluate(text.substr(open + 2, close - open - 2), scope).text();
    text.remove_prefix(close + 2);
  }
  result += text;
  return result;
}

Value attributeValue(std::string_view text, const Scope& scope) {
  // The first closing braces must be the last two characters. In "{{a}}{{b}}" they come earlier,
  // so that text is interpolated. A single expression returns its value without a detour through
  // text.
  if (text.starts_with("{{") && text.find("}}") == text.size() - 2) {
    return evaluate(text.substr(2, text.size() - 4), scope);
  }
  return Value::read(interpolate(text, scope));
}

}  // namespace bake
