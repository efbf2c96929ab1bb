/*
 * Holds a line of text with its style, measures it with a font table it does not own, and hands
 * itself to the painter.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/color.h"
#include "platform/display/fonts.h"
#include "platform/display/node.h"
#include "platform/display/painter.h"

namespace platform {

struct TextStyle {
  /// A name of the font table.
  std::string font;
  float size = 16;
  Color color = kWhite;
};

/// One line of UTF-8 text.
class Text : public Node {
 public:
  // An empty Ref builds its spare node this way, with no fonts and a size of zero.
  Text() = default;
  Text(const Fonts& fonts, std::string_view content, TextStyle textStyle, Vec2 position = {})
      : text(content), style(std::move(textStyle)), fonts_(&fonts) {
    moveTo(position);
  }

  std::string text;
  TextStyle style;

  // Measured anew at each call, so changes to the text or style count immediately.
  Size size() const override {
    return fonts_ ? fonts_->measure(text, style.font, style.size) : Size{};
  }

  void paint(Painter& painter, const Placement& placement) const override {
    painter.draw(*this, placement);
  }

 private:
  const Fonts* fonts_ = nullptr;
};

}  // namespace platform
