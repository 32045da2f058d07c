#pragma once

// Which languages the player reads, from the locale settings of the
// environment, the way gettext reads them. Plain C++: the window program uses
// it before its window system opens, and the fuzz entry reads it alone.
#include <optional>
#include <string>
#include <vector>

namespace vo::app {

// The locale settings of the player's environment, as set (unset is nullopt).
struct LocaleEnvironment {
    std::optional<std::string> language;    // $LANGUAGE, a colon list of languages
    std::optional<std::string> lcAll;       // $LC_ALL
    std::optional<std::string> lcMessages;  // $LC_MESSAGES
    std::optional<std::string> lang;        // $LANG

    [[nodiscard]] static LocaleEnvironment current();
};

// The languages to look for a translation in, best first, each as "ll" or
// "ll_TT" (language, territory; codeset and modifier dropped). The player's
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty. In the C and POSIX locales (or none at all) the list is empty and
// LANGUAGE is not read, as gettext does. Otherwise LANGUAGE, when set, lists
// the languages, else the locale names the one. Each language is tried with
// its territory first ("de_AT", then "de"). English is the game's own
// language: the list ends before the first English entry, since nothing after
// it would be read. An entry that is not a language name ("../x", "de_DE/1")
// is passed over, so that what comes out can always name a file.
[[nodiscard]] std::vector<std::string> translationLanguages(const LocaleEnvironment& environment);

}  // namespace vo::app
