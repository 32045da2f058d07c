/*
 * Checks that a blank is any byte from 0 to 32, tried over all 256 values, and that trimming by
 * this rule spares the blanks between words.
 */
#include "common/TextBlanks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vo {
namespace {

TEST(TextBlanks, EveryByteUpToTheSpaceIsABlankAndNoneAbove) {
    for (int b = 0; b < 256; ++b) {
        // Where char is signed, bytes 128 to 255 arrive negative, so a plain comparison with the
        // space would take them for blanks.
        EXPECT_EQ(isBlank(static_cast<char>(b)), b <= 32) << "byte " << b;
    }
}

TEST(TextBlanks, TrimmingTakesBlanksFromBothEndsOnly) {
    const struct {
        std::string text;
        std::string trimmed;
    } cases[] = {
        {"  Anna  ", "Anna"},
        {"\t\r\n\x01 Jo Jo \x1f", "Jo Jo"},
        {"\v\f# mode demo\r", "# mode demo"},
        {"                ", ""},
        {"", ""},
        {"................", "................"},
        // Bytes above 127 are letters of the single-byte character set, not blanks.
        {"\xA0Ren\xE9\xA0 ", "\xA0Ren\xE9\xA0"},
        {"\x7f", "\x7f"},
        {std::string("\0a\0", 3), "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimBlanks(c.text), c.trimmed) << "for: " << c.text;
    }
}

}  // namespace
}  // namespace vo
