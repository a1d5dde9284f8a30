/*
 * Tests ParseInt<T>, which gives a value only when the whole text is decimal digits, with a
 * leading minus for signed types, within T's range. Anything else, such as a plus sign, blanks,
 * trailing letters, hex or a fraction, gives nullopt.
 */
#include "core/parse_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace gw::core {
namespace {

TEST(ParseInt, ReadsOnlyTextThatIsWhollyADecimalIntegerInRange) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<std::uint16_t> asU16;
    };
    // Leading zeros are read as decimal. INT_MIN is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit an int to be negated.
    const Case cases[] = {
        {"0", 0, 0},
        {"42", 42, 42},
        {"007", 7, 7},
        {"-7", -7, std::nullopt},               // no sign for unsigned types
        {"65535", 65535, 65535},
        {"65536", 65536, std::nullopt},         // past the type's range
        {"2147483647", 2147483647, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483648", -2147483647 - 1, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+1", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},  // a number followed by anything is not a number
        {"0x10", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt<int>(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(ParseInt<std::uint16_t>(c.text), c.asU16) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace gw::core
