#pragma once

#include <QString>
#include <string>

namespace vo::app {

// The game's texts are single bytes in Latin-1. A character that Latin-1 has no
// byte for becomes '?', one for each character (not for each UTF-16 unit).
[[nodiscard]] std::string toLatin1Text(const QString& text);
[[nodiscard]] QString fromLatin1Text(const std::string& text);

}  // namespace vo::app
