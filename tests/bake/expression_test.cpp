/*
 * Evaluates expressions against a small scope and compares the results as text, then checks the
 * messages for faulty ones. interpolate and attributeValue are tried on strings with {{...}} in
 * them, evaluate on bare expressions. The last tests hold the rules for precision and for rand,
 * which has to give the same number for the same arguments.
 */
#include "bake/language/expression.h"

#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "bake/error.h"

namespace bake {
namespace {

using Case = std::pair<const char*, const char*>;

Scope variables() {
  Scope scope;
  scope.define("n", 3);
  // The name begins with the letters of an operator, so "0 or order" works only if operators are
  // matched as whole words.
  scope.define("order", 2);
  scope.define("mood", std::string("glad"));
  return scope;
}

TEST(Expression, Evaluates) {
  // Angles are in degrees, % takes the sign of its divisor, and a branch not chosen is never
  // evaluated, so unknown names there do no harm. pick drops the fraction and wraps round: index
  // -1 of two gives 'b'. A quarter of the way from 0 to 16, ramp gives 4, while keys eases in: 3 *
  // 0.25² - 2 * 0.25³ = 0.15625, times 16 is 2.5. Where two ramp points share a position, the
  // later one counts.
  for (const auto& [expression, expected] : std::initializer_list<Case>{
           {"1 + 2 * n - -1", "8"},
           {"(1 + 2) * n / 2", "4.5"},
           {"10 - 3 - 2", "5"},
           {"-1 % 4", "3"},
           {"1 / 3", "0.33333"},
           {"-sin(180)", "0"},
           {"cos(60) + .5", "1"},
           {"n >= 3 && n < 4 and !(n != 3)", "1"},
           {"0 or order <= 1 || 0", "0"},
           {"1 || 0 && 0", "1"},
           {"n == 1 ? 'a' : n == 3 ? 'b' : 'c'", "b"},
           {"n ? 1 : unknown / pick(0 / 0, 'x')", "1"},
           {"0 and unknown", "0"},
           {"mood == 'glad' ? mood + n : ''", "glad3"},
           {"mood == 0", "0"},
           {"abs(-2) + floor(-.5) + round(2.5) + sqrt(9) + pow(2, n)", "15"},
           {"min(4, n, 5) * max(1, 2) + clamp(9, 0, 1)", "7"},
           {"mix(10, 20, .25)", "12.5"},
           {"mix('#ff0000', '#00f', .5)", "#800080"},
           {"pad(n, 2)", "03"},
           {"pick(1.9, 'a', 'b') + pick(2, 'a', 'b') + pick(-1, 'a', 'b')", "bab"},
           {"ramp(1.25, 0,5, 1,0, 2,16)", "4"},
           {"keys(1.25, 0,5, 1,0, 2,16)", "2.5"},
           {"keys(-1, 0,5, 1,7) * keys(9, 0,5, 1,7)", "35"},
           {"ramp(1, 0,0, 1,0, 1,9, 2,9)", "9"},
       }) {
    EXPECT_EQ(evaluate(expression, variables()).text(), expected) << expression;
  }
}

TEST(Expression, SaysWhatIsWrong) {
  for (const auto& [text, complaint] : std::initializer_list<Case>{
           {"{{size * 2}}", "unknown variable 'size' in \"size * 2\""},
           {"{{tan(1)}}", "unknown function 'tan'"},
           {"{{mix(1, 2)}}", "does not take 2 arguments"},
           {"{{keys(0, 1,2, 3)}}", "pairs"},
           {"{{mix('#12345g', '#000', 0)}}", "not a colour"},
           {"{{mood * 2}}", "'glad' is not a number"},
           {"{{1 / 0}}", "not a finite number"},
           {"{{(1 + 2}}", "a ) is missing"},
           {"{{'open}}", "a ' is missing"},
           {"{{1 +}}", "a value is missing"},
           {"{{1 2}}", "unexpected '2'"},
           {"M0 {{n} 4", "is not closed"},
       }) {
    const auto attempt = [text = text] { interpolate(text, variables()); };
    EXPECT_THAT(attempt, testing::ThrowsMessage<Error>(testing::HasSubstr(complaint))) << text;
  }
}

TEST(Expression, AttributesKeepTheirTypeAndPrecision) {
  // A lone expression keeps the full double, where text would be cut to 0.33333.
  EXPECT_EQ(attributeValue("{{1 / 3}}", {}).number(), 1.0 / 3);
  EXPECT_EQ(attributeValue("{{pad(1, 2)}}", {}).text(), "01");
  EXPECT_EQ(attributeValue("{{1}} {{2}}", {}).text(), "1 2");
  // The joined string is "-2.5", which reads as a number again.
  EXPECT_FALSE(attributeValue("-{{2}}.5", {}).isText());
}

TEST(Expression, RandomNumbersRepeatAndSpread) {
  // In doubles .1 + .2 is not quite .3, yet both must give the same number.
  EXPECT_EQ(evaluate("rand(.1 + .2, 4)", {}), evaluate("rand(.3, 4)", {}));
  // Arguments simply strung together would both read 112 and collide.
  EXPECT_NE(evaluate("rand(1, 12)", {}), evaluate("rand(11, 2)", {}));
  std::set<int> tenths;
  for (int i = 0; i < 100; ++i) {
    tenths.insert(evaluate("floor(10 * rand(" + std::to_string(i) + "))", {}).number());
  }
  // A 10 would appear here if rand ever returned 1.
  EXPECT_THAT(tenths, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

}  // namespace
}  // namespace bake
