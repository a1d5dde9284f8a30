/*
 * Tests of the new-size checks. CheckCustomSize reads each box with LeadingNumber and checks the
 * minimum 4 on both sides, then the maximum 64, then that the rounded width is a multiple of 4. It
 * returns a SizeChoice holding the size or a message number. ChooseSize uses a preset's side and
 * reads the boxes only for Custom. CheckWideCustomSize allows 1 to 256 per side with no multiple
 * rule.
 */
#include <gtest/gtest.h>

#include "core/leading_number.h"
#include "core/size_choice.h"
#include "core/message_numbers.h"

using namespace gw::core;
using gw::core::kMessageSizeAboveMaximum;
using gw::core::kMessageSizeBelowMinimum;
using gw::core::kMessageWidthNotMultipleOf4;

namespace {

// The message value of an accepted SizeChoice.
constexpr int kOk = -1;

}  // namespace

TEST(SizeChoice, CustomSizes) {
    struct Case {
        const char* width;
        const char* height;
        int message;
        int w, h;  // when accepted
    };
    // The range checks use the unrounded number, so 64.1 is too large and 3.6 too small. Rounding
    // is half to even: 10.5 gives 10 and 13.5 gives 14, both failing the width rule. Text that
    // reads as 0 or less is below the minimum, and a huge number is just above the maximum. Two
    // below/above cases show the minimum checked on both sides before the maximum, and the maximum
    // before the width rule.
    const Case cases[] = {
        {"4", "4", kOk, 4, 4},           // the smallest size
        {"64", "64", kOk, 64, 64},
        {"60", "10", kOk, 60, 10},       // the height need not be a multiple of 4
        {"4.4", "32", kOk, 4, 32},       // rounded after the range checks
        {"32", "10.5", kOk, 32, 10},     // half to even
        {"32", "11.5", kOk, 32, 12},
        {"12.5", "5", kOk, 12, 5},       // 12.5 rounds down to the even 12
        {"63.9", "4", kOk, 64, 4},       // within 64, rounds to 64
        {" 16 px", "2 4", kOk, 16, 24},  // leading number; blanks between digits skipped
        {"6", "6", kMessageWidthNotMultipleOf4, 0, 0},
        {"10.5", "32", kMessageWidthNotMultipleOf4, 0, 0},  // rounds to 10
        {"13.5", "32", kMessageWidthNotMultipleOf4, 0, 0},  // rounds to the even 14
        {"68", "32", kMessageSizeAboveMaximum, 0, 0},
        {"32", "65", kMessageSizeAboveMaximum, 0, 0},
        {"64.1", "32", kMessageSizeAboveMaximum, 0, 0},     // checked before rounding
        {"99999999999999999999999", "32", kMessageSizeAboveMaximum, 0, 0},
        {"3", "32", kMessageSizeBelowMinimum, 0, 0},
        {"32", "3.99", kMessageSizeBelowMinimum, 0, 0},
        {"3.6", "32", kMessageSizeBelowMinimum, 0, 0},      // would round to 4, but is below 4
        {"", "32", kMessageSizeBelowMinimum, 0, 0},
        {"abc", "32", kMessageSizeBelowMinimum, 0, 0},
        {"-8", "32", kMessageSizeBelowMinimum, 0, 0},
        {"x12", "32", kMessageSizeBelowMinimum, 0, 0},
        // Order of the checks: the minimum first, then the maximum, then the width.
        {"2", "100", kMessageSizeBelowMinimum, 0, 0},
        {"6", "100", kMessageSizeAboveMaximum, 0, 0},
    };
    for (const auto& c : cases) {
        const SizeChoice got = CheckCustomSize(c.width, c.height);
        EXPECT_EQ(got.message, c.message) << c.width << " x " << c.height;
        // Rejected cases compare only the message, not the size fields.
        if (c.message == kOk) {
            EXPECT_EQ(got, (SizeChoice{c.w, c.h, kOk})) << c.width << " x " << c.height;
        }
    }
}

TEST(SizeChoice, PresetsIgnoreTheTextBoxes) {
    const std::pair<SizeOption, int> presets[] = {{SizeOption::Size16, 16}, {SizeOption::Size24, 24},
                                                  {SizeOption::Size32, 32}, {SizeOption::Size48, 48},
                                                  {SizeOption::Size64, 64}};
    // Each preset gives its square size even when the boxes hold junk or nothing.
    for (const auto& [option, side] : presets)
        EXPECT_EQ(ChooseSize(option, "junk", ""), (SizeChoice{side, side, kOk})) << side;
    EXPECT_EQ(ChooseSize(SizeOption::Custom, "60", "10"), (SizeChoice{60, 10, kOk}));
    EXPECT_EQ(ChooseSize(SizeOption::Custom, "", "").message, kMessageSizeBelowMinimum);
}

TEST(LeadingNumber, ReadsLikeTheOldVal) {
    // LeadingNumber skips leading blanks and tabs, takes one optional sign and reads digits with
    // one decimal point. Blanks between them are skipped, so "1 2 3" is 123 and "- 4" is -4. It
    // stops at any other character, so "3,5" gives 3 and "1.2.3" gives 1.2, and it gives 0 when no
    // digit comes.
    const std::pair<const char*, double> cases[] = {
        {"42", 42},     {"  7", 7},    {"\t-3", -3},  {"+5", 5},      {"4.25x", 4.25}, {"1.2.3", 1.2},
        {"1 2 3", 123}, {".5", 0.5},   {"", 0},       {"-", 0},       {".", 0},        {"abc", 0},
        {"12abc", 12},  {"3,5", 3},    {"- 4", -4},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << '"' << text << '"';
}

TEST(WideCustomSize, AnySideFrom1To256WithoutTheMultipleOf4Rule) {
    struct Case {
        const char* width;
        const char* height;
        std::optional<std::pair<int, int>> size;
    };
    // Here rounding comes before the range check: 256.5 rounds to 256 and passes, 0.5 rounds to 0
    // and fails, and 96.5 and 2.5 round half to even to 96 and 2.
    const Case cases[] = {
        {"1", "1", std::pair{1, 1}},       {"256", "256", std::pair{256, 256}}, {"33", "200", std::pair{33, 200}},
        {"96.5", "2.5", std::pair{96, 2}}, {"0", "16", std::nullopt},           {"16", "257", std::nullopt},
        {"0.5", "16", std::nullopt},       {"abc", "16", std::nullopt},         {"256.5", "16", std::pair{256, 16}},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckWideCustomSize(c.width, c.height), c.size) << c.width << " x " << c.height;
}
