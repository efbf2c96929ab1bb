#pragma once

#include <string>
#include <string_view>

#include "app/vocabulary.h"
#include "platform/core/device.h"
#include "platform/display/fonts.h"

namespace pelko {

/// 12345 gives "12,345".
std::string formatThousands(int value);

/// The game's own font, but for devices too old to show it: those before version 4, except 3.2.
std::string pickFont(const platform::Device& device);

/// The game lays its texts out at twice their size and shows them at half scale.
Ref<Text> addText(const Ref<Group>& group, const platform::Fonts& fonts, std::string_view text,
                  platform::TextStyle style, Vec2 position, Vec2 anchor = platform::kCentre);

/// A centred row in the game's font over a black shadow. `y` is the top of the row as laid out.
void drawShadowedText(const Ref<Group>& group, const platform::Fonts& fonts, float y,
                      std::string_view text, Color color, float size);

/// A right-aligned figure in white over a shadow two points to its right.
class Tally {
 public:
  Tally(const Ref<Group>& parent, const platform::Fonts& fonts, const std::string& font,
        Color shadowColor, Vec2 rightEnd);

  void setText(const std::string& text) const { shadow_->text = face_->text = text; }

  /// Holds both texts. Its position is the right end of the white one.
  const Ref<Group>& group() const { return group_; }

 private:
  Ref<Group> group_;
  Ref<Text> shadow_;
  Ref<Text> face_;
};

}  // namespace pelko
