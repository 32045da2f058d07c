#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "common/Errors.h"
#include "scores/HighScores.h"

namespace vo::scores {
namespace {

struct Case {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: a conversion error
};

TEST(StrToInt, AcceptsAndRefusesLikeTheGame) {
    const Case cases[] = {
        {"00000001", 1},
        {"12345678", 12345678},
        {" 12", 12},
        {"\t\x01 12", 12},  // every character below 33 counts as a blank in front
        {"+5", 5},
        {"-7", -7},
        {"  -0", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"-$10", -16},
        {"+0x10", 16},
        {"0000000000000000000042", 42},  // leading zeros never overflow
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
        {"-$80000000", INT32_MIN},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"1a", std::nullopt},
        {"a1", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"$-1", std::nullopt},
        {"$G", std::nullopt},
        {"12.0", std::nullopt},
        {"1e3", std::nullopt},
        {"x10", std::nullopt},
        {"$$1", std::nullopt},
        {"0x0x1", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
        {"\xB2", std::nullopt},  // a superscript two is no digit
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$80000000", std::nullopt},  // no wrap round to a negative value
        {"$FFFFFFFF", std::nullopt},
        {"-$80000001", std::nullopt},
        {"$100000000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(strToInt(c.text), *c.value);
        } else {
            try {
                (void)strToInt(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const ConvertError& e) {
                // The message quotes the whole field as it was, blanks included
                // (as a C string: a NUL byte ends it).
                const std::string message = "'" + c.text + "' is not a valid integer value";
                EXPECT_STREQ(e.what(), message.c_str());
            }
        }
    }
}

}  // namespace
}  // namespace vo::scores
