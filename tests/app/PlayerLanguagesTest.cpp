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
constexpr std::nullopt_t kUnset = std::nullopt;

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
        Case{"nothing_set", {kUnset, kUnset, kUnset, kUnset}, {}}, Case{"c", {kUnset, kUnset, kUnset, "C"}, {}},
        Case{"posix", {kUnset, kUnset, kUnset, "POSIX"}, {}}, Case{"c_utf8", {kUnset, kUnset, kUnset, "C.UTF-8"}, {}},
        Case{"language_ignored_in_c", {"de:fr", kUnset, kUnset, "C"}, {}},
        Case{"language_ignored_without_locale", {"de:fr", kUnset, kUnset, kUnset}, {}},
        Case{"lc_all_c_over_german_lang", {kUnset, "C", kUnset, "de_DE.UTF-8"}, {}},
        // One locale: its territory first, then its language alone.
        Case{"lang", {kUnset, kUnset, kUnset, "de_DE.UTF-8"}, {"de_DE", "de"}},
        Case{"lang_with_modifier", {kUnset, kUnset, kUnset, "nl_BE.UTF-8@euro"}, {"nl_BE", "nl"}},
        Case{"lang_language_only", {kUnset, kUnset, kUnset, "fr"}, {"fr"}},
        Case{"lang_written_loosely", {kUnset, kUnset, kUnset, "ES_es.utf8"}, {"es_ES", "es"}},
        Case{"territory_as_number", {kUnset, kUnset, kUnset, "es_419.UTF-8"}, {"es_419", "es"}},
        Case{"unknown_language", {kUnset, kUnset, kUnset, "xx_YY.UTF-8"}, {"xx_YY", "xx"}},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        Case{"lc_all_first", {kUnset, "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8"}, {"fr_FR", "fr"}},
        Case{"lc_messages_before_lang", {kUnset, kUnset, "es_ES.UTF-8", "de_DE.UTF-8"}, {"es_ES", "es"}},
        Case{"empty_lc_all_passed_over", {kUnset, "", "es_ES.UTF-8", "de_DE.UTF-8"}, {"es_ES", "es"}},
        // LANGUAGE lists the languages once the locale is not C.
        Case{"language_list", {"de:fr", kUnset, kUnset, "en_US.UTF-8"}, {"de", "fr"}},
        Case{"language_before_lc_all", {"nl", "fr_FR.UTF-8", kUnset, kUnset}, {"nl"}},
        Case{"language_with_territories",
             {"pt_BR:de_AT", kUnset, kUnset, "de_DE.UTF-8"},
             {"pt_BR", "pt", "de_AT", "de"}},
        Case{"language_empty_entries", {"::fr::", kUnset, kUnset, "de_DE.UTF-8"}, {"fr"}},
        Case{"language_empty_is_unset", {"", kUnset, kUnset, "de_DE.UTF-8"}, {"de_DE", "de"}},
        Case{"language_repeats_once", {"de_DE:de:de_CH", kUnset, kUnset, "nl_NL"}, {"de_DE", "de", "de_CH"}},
        // English is the game's own: what follows it is never read.
        Case{"english_locale", {kUnset, kUnset, kUnset, "en_GB.UTF-8"}, {}},
        Case{"english_first", {"en:de", kUnset, kUnset, "de_DE.UTF-8"}, {}},
        Case{"english_after_french", {"fr:en_US:de", kUnset, kUnset, "de_DE.UTF-8"}, {"fr"}},
        Case{"english_like_but_not_english", {"eo:enm", kUnset, kUnset, "de_DE.UTF-8"}, {"eo", "enm"}},
        // What cannot be a language never becomes a file name.
        Case{"path_in_language", {"../../etc/passwd:de", kUnset, kUnset, "fr_FR"}, {"de"}},
        Case{"path_in_lang", {kUnset, kUnset, kUnset, "de_DE/../../x"}, {}},
        Case{"too_long", {"german:deutsch_DEU_x", kUnset, kUnset, "fr_FR"}, {}},
        Case{"territory_with_slash", {"de_D/", kUnset, kUnset, "fr_FR"}, {}},
        Case{"non_ascii", {"d\xC3\xA9", kUnset, kUnset, "fr_FR"}, {}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vo::app
