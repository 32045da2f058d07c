#pragma once

#include <QString>
#include <string>

namespace vo::app {

// The text as Latin-1 can hold it, one character for each character typed
// (not for each UTF-16 unit): a letter outside Latin-1 becomes its closest
// Latin letters ("Łukasz Čech" is "Lukasz Cech", "Œ" is "OE"), as the C
// library's transliteration writes it; what has none becomes '?'.
[[nodiscard]] QString asLatin1(const QString& text);
// The game's texts are single bytes in Latin-1: asLatin1, as those bytes.
[[nodiscard]] std::string toLatin1Text(const QString& text);
[[nodiscard]] QString fromLatin1Text(const std::string& text);

}  // namespace vo::app
