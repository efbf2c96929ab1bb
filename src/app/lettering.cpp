/*
 * Formats figures, picks a font for the device and builds the game's texts. Both the shadowed row
 * and the tally go through addText, so the half scale is applied in one place, and both get their
 * shadow from a second copy of the same text added before the bright one.
 */
#include "app/lettering.h"

#include <charconv>
#include <utility>

#include "app/config.h"

namespace pelko {

std::string formatThousands(int value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // For -123456 the first comma goes in at 4, giving "-123,456"; the next place is 1, which is not
  // past the first digit, so none follows the sign.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
    text.insert(at, 1, ',');
  return text;
}

std::string pickFont(const platform::Device& device) {
  const std::string& version = device.systemVersion;
  int major = 0;
  const bool isNumbered =
      std::from_chars(version.data(), version.data() + version.size(), major).ec == std::errc();
  // Only the major number is parsed, so 3.2 has to be told apart by its prefix: "3.1.3" gets the
  // fallback, "3.2.1" does not. A version that doesn't start with a number counts as new.
  const bool isOld = !device.isSimulator && isNumbered && major < 4 && !version.starts_with("3.2");
  return std::string(isOld ? kFallbackFont : kGameFont);
}

Ref<Text> addText(const Ref<Group>& group, const platform::Fonts& fonts, std::string_view text,
                  platform::TextStyle style, Vec2 position, Vec2 anchor) {
  Ref<Text> node = group->add<Text>(fonts, text, std::move(style), position);
  node->anchor = anchor;
  node->setScale(0.5);
  return node;
}

void drawShadowedText(const Ref<Group>& group, const platform::Fonts& fonts, float y,
                      std::string_view text, Color color, float size) {
  const std::string font(kGameFont);
  // The height is that of the unscaled text: with 40 at y = 100 the centre is 120, and the
  // half-scale row covers 110 to 130.
  const Vec2 centre = {kStageCentre.x, y + fonts.measure(std::string(text), font, size).height / 2};
  addText(group, fonts, text, {font, size, platform::kBlack}, centre + Vec2{1, 1});
  addText(group, fonts, text, {font, size, color}, centre);
}

// Both texts are placed relative to the group and anchored at their right ends, so longer figures
// grow to the left. The group must stay declared before them, as they are added to it during
// initialisation.
Tally::Tally(const Ref<Group>& parent, const platform::Fonts& fonts, const std::string& font,
             Color shadowColor, Vec2 rightEnd)
    : group_(parent->add<Group>()),
      shadow_(addText(group_, fonts, "", {font, 40, shadowColor}, {2, 0}, platform::kCentreRight)),
      face_(addText(group_, fonts, "", {font, 40, platform::kWhite}, {}, platform::kCentreRight)) {
  group_->moveTo(rightEnd);
}

}  // namespace pelko
