// File text shown on a terminal: control characters and broken UTF-8 come
// out escaped, everything else as it is; long text is cut at a character.
#include <gtest/gtest.h>

#include "core/terminal_text.h"

namespace gw::core {
namespace {

TEST(TerminalText, ControlCharactersAndBrokenUtf8AreEscaped) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"APPICON", "APPICON"},
        {"\x1b[2J\a", "\\x1b[2J\\x07"},                            // clear screen, bell
        {"\x1b]0;title\x1b\\", "\\x1b]0;title\\x1b\\\\"},         // retitle, then its terminator
        {"tab\there\nnext\r\x7f", "tab\\x09here\\x0anext\\x0d\\x7f"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"a\\b", "a\\\\b"},
        {"\xc2\x9b" "2J", "\\u009b2J"},                            // C1 CSI as UTF-8
        {"\x9b" "2J", "\\x9b2J"},                                  // C1 CSI as a lone byte
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc3", "\\xc3"},                                         // cut short
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                       // a surrogate
        {"\xc0\xaf", "\\xc0\\xaf"},                                // overlong
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeForTerminal(c.text), c.shown) << c.shown;
}

TEST(TerminalText, LongTextIsCutBeforeASplitCharacter) {
    EXPECT_EQ(CutText("short", 5), "short");
    EXPECT_EQ(CutText("longer", 5), "longe...");
    EXPECT_EQ(CutText("ab\xe2\x82\xac", 4), "ab...");  // the euro sign takes bytes 2 to 4
    EXPECT_EQ(CutText(std::string(1000, 'N')), std::string(kMaxQuotedTextBytes, 'N') + "...");
}

}  // namespace
}  // namespace gw::core
