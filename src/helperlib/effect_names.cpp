/*
 * Builds the table that maps the name of an effect to its base movement, turn and final alpha.
 * Names are not parsed: `makeTable` joins the pieces in each permitted order and stores the
 * results, and `effectsByName` hands out that one table.
 */
#include "helperlib/effect_names.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

namespace helper {
namespace {

using Base = Effect::Base;

/// A piece of a name and what it stands for.
template <typename Meaning>
struct Word {
  std::string_view text;
  Meaning meaning;
};

using Turn = Word<std::optional<float>>;
using Fade = Word<float>;

constexpr std::array<Turn, 3> kTurns = {
    {{"", std::nullopt}, {"RotateClockwise", 360}, {"RotateAntiClockwise", -360}}};
// Kept apart from `kTurns` for its capital W. Lookup is by exact name, so
// "SlideOffLeftRotateClockWise" is found and "SlideOffLeftRotateClockwise" is not.
constexpr std::array<Turn, 3> kSlideOffTurns = {
    {{"", std::nullopt}, {"RotateClockWise", 360}, {"RotateAntiClockWise", -360}}};
// A name without a fade also ends at alpha 1, so a target at 0.3 becomes opaque under
// "SlideOffLeft".
constexpr std::array<Fade, 3> kFades = {{{"", 1}, {"FadeIn", 1}, {"FadeOut", 0}}};

// Three turns by three fades give 9 names for a base. The empty base gives 8, since the name with
// no piece at all is left out.
void addTurnThenFade(EffectTable& table, Word<Base> base, const std::array<Turn, 3>& turns) {
  for (const Turn& turn : turns) {
    for (const Fade& fade : kFades) {
      const std::string name = fmt::format("{}{}{}", base.text, turn.text, fade.text);
      if (!name.empty()) table[name] = {base.meaning, turn.meaning, fade.meaning};
    }
  }
}

// A turn is taken only after a fade, so each base gives 7 names: the bare one, and two fades with
// three turns each. "ScaleUpFadeInRotateClockwise" exists, but "ScaleUpRotateClockwise" does not.
void addFadeThenTurn(EffectTable& table, Word<Base> base) {
  for (const Fade& fade : kFades) {
    for (const Turn& turn : kTurns) {
      if (fade.text.empty() && !turn.text.empty()) continue;
      const std::string name = fmt::format("{}{}{}", base.text, fade.text, turn.text);
      table[name] = {base.meaning, turn.meaning, fade.meaning};
    }
  }
}

EffectTable makeTable() {
  EffectTable table = {{"Shake", {Base::shake}}};
  addTurnThenFade(table, {"", Base::stay}, kTurns);
  addTurnThenFade(table, {"SlideToCenterX", Base::toCenterX}, kTurns);
  addTurnThenFade(table, {"SlideToCenterY", Base::toCenterY}, kTurns);
  addTurnThenFade(table, {"SlideToCenterXAndY", Base::toCenterXAndY}, kTurns);
  addTurnThenFade(table, {"SlideOffRight", Base::offRight}, kSlideOffTurns);
  addTurnThenFade(table, {"SlideOffLeft", Base::offLeft}, kSlideOffTurns);
  addTurnThenFade(table, {"SlideOffTop", Base::offTop}, kSlideOffTurns);
  addTurnThenFade(table, {"SlideOffBottom", Base::offBottom}, kSlideOffTurns);
  addFadeThenTurn(table, {"ScaleUp", Base::scaleUp});
  addFadeThenTurn(table, {"ScaleDown", Base::scaleDown});
  return table;
}

}  // namespace

const EffectTable& effectsByName() {
  // Built at the first call and kept until the program ends, so references into it stay valid.
  static const EffectTable kTable = makeTable();
  return kTable;
}

}  // namespace helper
