#pragma once

#include <string_view>

namespace vo {

// What every text the game reads counts as a blank: the space and every
// control character below it, bytes 0 to 32, as the classic Trim has it. The
// score file's fields are padded and trimmed with them; they part the words
// of a recording, an input script, a level source and the settings file.
// Bytes from 127 up are characters of the text, never blanks.
[[nodiscard]] constexpr bool isBlank(char c) noexcept { return static_cast<unsigned char>(c) <= ' '; }

// The text without the blanks at its two ends.
[[nodiscard]] constexpr std::string_view trimBlanks(std::string_view text) noexcept {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace vo
