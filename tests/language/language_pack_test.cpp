/*
 * Tests the language-pack reader: the [MSGX] message table, the fallbacks of tooltip, caption and
 * control lookups, and %n substitution in FillIn. Every test parses INI text held in memory.
 */
#include <gtest/gtest.h>

#include "language/language_pack.h"

using namespace gw::language;

TEST(Messages, WithoutMsgxOneDefaultMessage) {
    const Messages m = LoadMessages(IniFile::Parse("[Form1]\nForm1=x\n"));
    ASSERT_EQ(m.count(), 1);
    EXPECT_EQ(m[0], "Defalut");
}

// Count names the highest index, not the number of entries: Count=44 gives indexes 0 through 44,
// so 45 messages.
TEST(Messages, CountGivesTheHighestIndex) {
    std::string text = "[MSGX]\nCount=44\n";
    for (int i = 0; i <= 44; ++i) text += std::to_string(i) + "=m" + std::to_string(i) + "\n";
    const Messages m = LoadMessages(IniFile::Parse(text));
    EXPECT_EQ(m.count(), 45);
    EXPECT_EQ(m[44], "m44");
}

TEST(Messages, MissingKeysAndIndexesPastTheTable) {
    // Count=3 allows indexes 0 to 3, so the absent keys 1 and 3 read as "Defalut", while 4 and -1
    // lie outside the table and read as empty.
    const Messages m = LoadMessages(IniFile::Parse("[MSGX]\nCount=3\n0=zero\n2=two\n"));
    EXPECT_EQ(m[1], "Defalut");
    EXPECT_EQ(m[3], "Defalut");
    EXPECT_EQ(m[4], "");   // beyond N: empty, never a crash
    EXPECT_EQ(m[-1], "");
}

TEST(Messages, CountIsReadAsANumber) {
    struct Case { const char* count; int messages; };
    // Count is read as a leading number, rounded half to even, plus one: "2.5" gives 3 messages
    // and "3.5" gives 5. "abc" gives 1 and "-3" gives none. "99999999" is capped, giving 10001.
    const Case cases[] = {{"2.6", 4}, {"2.5", 3}, {"3.5", 5}, {" 5 ", 6}, {"7abc", 8}, {"abc", 1},
                          {"-3", 0},  {"99999999", 10001}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadMessages(IniFile::Parse(std::string("[MSGX]\nCount=") + c.count + "\n")).count(), c.messages)
            << c.count;
}

TEST(LanguagePack, ToolTipsCaptionsAndControls) {
    const IniFile ini = IniFile::Parse("[ToolTips]\nPencil=Draw pixels\n[frmSize]\nfrmSize=Icon Size\noptSize_5=Custom\n");
    EXPECT_EQ(GetToolTip(ini, "Pencil"), "Draw pixels");
    EXPECT_EQ(GetToolTip(ini, "Blur"), "Blur");
    EXPECT_EQ(WindowCaption(ini, "frmSize"), "Icon Size");
    EXPECT_EQ(WindowCaption(ini, "Form2"), "Form2");
    EXPECT_EQ(ControlText(ini, "frmSize", "optSize" + IndexSuffix(5)), "Custom");
    // A missing control key yields empty text, while missing tooltips and captions fall back to
    // their own key name.
    EXPECT_EQ(ControlText(ini, "frmSize", "lblW"), "");
    EXPECT_EQ(IndexSuffix(-1), "");
}

TEST(LanguagePack, FillInReplacesNumberedPlaceholders) {
    EXPECT_EQ(FillIn("%1 is %2 x %3 pixels", {"a.bmp", "300", "200"}), "a.bmp is 300 x 200 pixels");
    EXPECT_EQ(FillIn("%2, then %1", {"one", "two"}), "two, then one");
    EXPECT_EQ(FillIn("100% sure, %1%", {"50"}), "100% sure, 50%");
    EXPECT_EQ(FillIn("%1 and %2", {"only"}), "only and %2");  // no argument: left as it is
    EXPECT_EQ(FillIn("%1", {"%2"}), "%2");  // arguments are not read again
}
