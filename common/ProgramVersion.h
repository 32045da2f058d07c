#pragma once

#include <string>
#include <string_view>

namespace vo {

// What every program of the game prints for --version: its name and version,
// then the licence it comes under, in the GNU programs' form.
[[nodiscard]] inline std::string versionText(std::string_view program, std::string_view version) {
    std::string text(program);
    text += ' ';
    text += version;
    text +=
        "\nCopyright (C) 2026 The Velmora Ostrany developers\n"
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.";
    return text;
}

}  // namespace vo
