#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/text.h"

namespace platform {

/// The byte at which the next or the previous character of a UTF-8 text starts. Neither goes past
/// the text's ends.
std::size_t nextCharacter(std::string_view text, std::size_t at);
std::size_t previousCharacter(std::string_view text, std::size_t at);

/// Cuts the text into lines no wider than `width`: at its own line breaks, between words, and
/// within a word that is too long for a line.
std::vector<std::string> wrapText(const Fonts& fonts, std::string_view text, const TextStyle& style,
                                  float width);

}  // namespace platform
