// Which languages the player reads: the locale settings of the environment,
// read with gettext's precedence, as a table of environments.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/PlayerLanguages.h"

namespace vo::app {
namespace {

using Languages = std::vector<std::string>;
constexpr std::nullopt_t unset = std::nullopt;

struct Case {
    const char* name;
    LocaleEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    Languages languages;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class PlayerLanguagesTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerLanguagesTest, ReadsTheLocaleAsGettextDoes) {
    EXPECT_EQ(translationLanguages(GetParam().environment), GetParam().languages);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PlayerLanguagesTest,
    ::testing::Values(
        // No locale at all, or the C and POSIX locales: the game's own English,
        // and LANGUAGE is not read there.
        Case{"nothing_set", {unset, unset, unset, unset}, {}}, Case{"c", {unset, unset, unset, "C"}, {}},
        Case{"posix", {unset, unset, unset, "POSIX"}, {}}, Case{"c_utf8", {unset, unset, unset, "C.UTF-8"}, {}},
        Case{"language_ignored_in_c", {"de:fr", unset, unset, "C"}, {}},
        Case{"language_ignored_without_locale", {"de:fr", unset, unset, unset}, {}},
        Case{"lc_all_c_over_german_lang", {unset, "C", unset, "de_DE.UTF-8"}, {}},
        // One locale: its territory first, then its language alone.
        Case{"lang", {unset, unset, unset, "de_DE.UTF-8"}, {"de_DE", "de"}},
        Case{"lang_with_modifier", {unset, unset, unset, "nl_BE.UTF-8@euro"}, {"nl_BE", "nl"}},
        Case{"lang_language_only", {unset, unset, unset, "fr"}, {"fr"}},
        Case{"lang_written_loosely", {unset, unset, unset, "ES_es.utf8"}, {"es_ES", "es"}},
        Case{"territory_as_number", {unset, unset, unset, "es_419.UTF-8"}, {"es_419", "es"}},
        Case{"unknown_language", {unset, unset, unset, "xx_YY.UTF-8"}, {"xx_YY", "xx"}},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        Case{"lc_all_first", {unset, "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8"}, {"fr_FR", "fr"}},
        Case{"lc_messages_before_lang", {unset, unset, "es_ES.UTF-8", "de_DE.UTF-8"}, {"es_ES", "es"}},
        Case{"empty_lc_all_passed_over", {unset, "", "es_ES.UTF-8", "de_DE.UTF-8"}, {"es_ES", "es"}},
        // LANGUAGE lists the languages once the locale is not C.
        Case{"language_list", {"de:fr", unset, unset, "en_US.UTF-8"}, {"de", "fr"}},
        Case{"language_before_lc_all", {"nl", "fr_FR.UTF-8", unset, unset}, {"nl"}},
        Case{"language_with_territories", {"pt_BR:de_AT", unset, unset, "de_DE.UTF-8"}, {"pt_BR", "pt", "de_AT", "de"}},
        Case{"language_empty_entries", {"::fr::", unset, unset, "de_DE.UTF-8"}, {"fr"}},
        Case{"language_empty_is_unset", {"", unset, unset, "de_DE.UTF-8"}, {"de_DE", "de"}},
        Case{"language_repeats_once", {"de_DE:de:de_CH", unset, unset, "nl_NL"}, {"de_DE", "de", "de_CH"}},
        // English is the game's own: what follows it is never read.
        Case{"english_locale", {unset, unset, unset, "en_GB.UTF-8"}, {}},
        Case{"english_first", {"en:de", unset, unset, "de_DE.UTF-8"}, {}},
        Case{"english_after_french", {"fr:en_US:de", unset, unset, "de_DE.UTF-8"}, {"fr"}},
        Case{"english_like_but_not_english", {"eo:enm", unset, unset, "de_DE.UTF-8"}, {"eo", "enm"}},
        // What cannot be a language never becomes a file name.
        Case{"path_in_language", {"../../etc/passwd:de", unset, unset, "fr_FR"}, {"de"}},
        Case{"path_in_lang", {unset, unset, unset, "de_DE/../../x"}, {}},
        Case{"too_long", {"german:deutsch_DEU_x", unset, unset, "fr_FR"}, {}},
        Case{"territory_with_slash", {"de_D/", unset, unset, "fr_FR"}, {}},
        Case{"non_ascii", {"d\xC3\xA9", unset, unset, "fr_FR"}, {}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vo::app
