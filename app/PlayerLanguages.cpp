/*
 * Turns the environment's locale variables into an ordered list of translation names. current()
 * takes a snapshot, and translationLanguages() works on that alone, so it can be given made-up
 * settings. It first settles the locale, then gathers the raw entries, and last expands each entry
 * through languagesOf(), which also rejects malformed names.
 */
#include "app/PlayerLanguages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace vo::app {
namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    // Copied because getenv()'s storage may change when the environment is modified.
    return std::string(value);
}

bool isSet(const std::optional<std::string>& value) { return value && !value->empty(); }

bool allOf(std::string_view text, bool (*letter)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), letter);
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiLetterOrDigit(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9'); }

// "C", "POSIX" and their codeset forms ("C.UTF-8"): the program's own texts.
bool isPlainLocale(std::string_view locale) {
    // Without a dot or an at sign, find_first_of() gives npos and substr() keeps the whole name.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

// One locale name, "ll[_TT][.codeset][@modifier]", as the languages to try
// ("ll_TT", "ll"); none when it is no language name.
std::vector<std::string> languagesOf(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t underscore = locale.find('_');
    const std::string_view language = locale.substr(0, underscore);
    if (language.size() < 2 || language.size() > 3 || !allOf(language, isAsciiLetter)) return {};
    std::string base(language);
    // Setting bit 0x20 lowers an ASCII letter, 'D' (0x44) to 'd' (0x64); the check above ensures
    // there are only letters here.
    std::transform(base.begin(), base.end(), base.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    if (underscore == std::string_view::npos) return {base};
    const std::string_view territory = locale.substr(underscore + 1);
    if (territory.size() < 2 || territory.size() > 3 || !allOf(territory, isAsciiLetterOrDigit)) return {};
    std::string region(territory);
    // A territory may hold digits, as in "es_419", and clearing the bit would spoil them, so they
    // pass unchanged.
    std::transform(region.begin(), region.end(), region.begin(),
                   [](char c) { return isAsciiLetter(c) ? static_cast<char>(c & ~0x20) : c; });
    return {base + "_" + region, base};
}

}  // namespace

LocaleEnvironment LocaleEnvironment::current() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

std::vector<std::string> translationLanguages(const LocaleEnvironment& environment) {
    std::string locale;
    for (const auto* value : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (isSet(*value)) {
            locale = **value;
            break;
        }
    }
    if (locale.empty() || isPlainLocale(locale)) return {};

    // These views point into `environment` and `locale`, which must both outlive the loop below.
    std::vector<std::string_view> entries;
    if (isSet(environment.language)) {
        std::string_view list = *environment.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // Empty pieces are skipped: "de_AT::fr" gives "de_AT" and "fr".
            if (colon != 0) entries.push_back(list.substr(0, colon));
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    } else {
        entries.push_back(locale);
    }

    std::vector<std::string> languages;
    for (const std::string_view entry : entries) {
        for (std::string& language : languagesOf(entry)) {
            // "de:en_GB:fr" ends with just "de". The third character is checked so that a
            // three-letter code such as "enm" is not taken for English.
            if (language.compare(0, 2, "en") == 0 && (language.size() == 2 || language[2] == '_')) return languages;
            // "de_AT:de_DE" gives "de_AT", "de", "de_DE": the second "de" is dropped and the first
            // keeps its place.
            if (std::find(languages.begin(), languages.end(), language) == languages.end())
                languages.push_back(std::move(language));
        }
    }
    return languages;
}

}  // namespace vo::app
