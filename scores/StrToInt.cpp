#include <cstdint>
#include <string>

#include "common/Errors.h"
#include "common/TextBlanks.h"
#include "scores/HighScores.h"

namespace vo::scores {

namespace {

// The value of one digit in the given base, or -1 when the character is none.
int digitValue(char c, int base) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16) {
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

// The score file's number fields follow the classic StrToInt rules: blanks in
// front, an optional sign, then digits up to the very end of the field.
//
// Hexadecimal values obey the same range as decimal ones: the signed result
// must fit in 32 bits, so "$7FFFFFFF" and "-$80000000" are the extremes and
// "$80000000".."$FFFFFFFF" are refused rather than wrapped round to negative
// numbers. A hand-edited field can therefore never turn into a negative score
// or level by accident.
std::int32_t strToInt(const std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && isBlank(text[i])) ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    int base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == n) throw ConvertError(text);

    const std::uint64_t limit = negative ? 2'147'483'648ULL : 2'147'483'647ULL;
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0) throw ConvertError(text);
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit) throw ConvertError(text);
    }
    const auto signedValue = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}

}  // namespace vo::scores
