// Fuzz entry for the locale settings the window program reads: the input, cut
// at each NUL byte, gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG in turn (a
// missing one is unset; a value made of the single byte 0x01 is unset too).
//
// Besides "no crash, no sanitizer report", it checks that every language that
// comes out can name a translation file (two or three letters, an optional
// territory of two or three letters or digits), that none is English and that
// none comes twice.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerLanguages.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using vo::fuzz::check;

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool namesAFile(const std::string& language) {
    const std::size_t underscore = language.find('_');
    const std::string base = language.substr(0, underscore);
    if (base.size() < 2 || base.size() > 3 || !std::all_of(base.begin(), base.end(), isLower)) return false;
    if (underscore == std::string::npos) return true;
    const std::string territory = language.substr(underscore + 1);
    return territory.size() >= 2 && territory.size() <= 3 &&
           std::all_of(territory.begin(), territory.end(), isUpperOrDigit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    std::vector<std::optional<std::string>> values;
    std::string value;
    for (std::size_t i = 0; i <= size && values.size() < 4; ++i) {
        if (i == size || data[i] == 0) {
            values.push_back(value == "\x01" ? std::nullopt : std::optional<std::string>(value));
            value.clear();
        } else {
            value += static_cast<char>(data[i]);
        }
    }
    values.resize(4);
    const vo::app::LocaleEnvironment environment{values[0], values[1], values[2], values[3]};
    const std::vector<std::string> languages = vo::app::translationLanguages(environment);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        check(namesAFile(languages[i]), "a language can name a translation file");
        check(languages[i].compare(0, 2, "en") != 0 || (languages[i].size() > 2 && languages[i][2] != '_'),
              "English is never looked for");
        check(std::count(languages.begin(), languages.end(), languages[i]) == 1, "a language comes once");
    }
    return 0;
}
