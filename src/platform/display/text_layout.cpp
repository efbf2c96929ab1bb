/*
 * Steps through UTF-8 text by whole characters and uses those steps to break it into lines that
 * fit a width.
 */
#include "platform/display/text_layout.h"

namespace platform {
namespace {

bool continuesCharacter(char byte) {
  // Continuation bytes have the top bits 10: 0xA9, the second byte of é, masks to 0x80, while its
  // first, 0xC3, masks to 0xC0.
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t nextCharacter(std::string_view text, std::size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && continuesCharacter(text[at])) ++at;
  return at;
}

std::size_t previousCharacter(std::string_view text, std::size_t at) {
  if (at > 0) --at;
  while (at > 0 && continuesCharacter(text[at])) --at;
  return at;
}

std::vector<std::string> wrapText(const Fonts& fonts, std::string_view text, const TextStyle& style,
                                  float width) {
  const auto fits = [&](std::size_t length) {
    return fonts.measure(std::string(text.substr(0, length)), style.font, style.size).width <=
           width;
  };
  const auto isGap = [&](std::size_t at) { return text[at] == ' ' || text[at] == '\n'; };

  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = 0;
    // The first character is taken without measuring, so even a width too small for it cannot
    // stall the outer loop.
    while (end < text.size() && text[end] != '\n' && (end == 0 || fits(nextCharacter(text, end)))) {
      end = nextCharacter(text, end);
    }
    if (end < text.size() && !isGap(end)) {
      // If "ab c" fits but "ab cd" does not, end is 4 and moves back to the space at 2. Without a
      // space the word itself is cut.
      if (const auto space = text.rfind(' ', end); space != std::string_view::npos) end = space;
    }
    lines.emplace_back(text.substr(0, end));
    // The space or line break at the cut belongs to neither line.
    text.remove_prefix(end < text.size() && isGap(end) ? end + 1 : end);
  }
  return lines;
}

}  // namespace platform
