/*
 * Checks IniFile, which reads sections of key=value lines and answers lookups with an optional
 * default, and the text decoding that Load applies first. The cases cover case-insensitive names,
 * trimming, first-occurrence rules and merging with addMissing. They also cover the 254-character
 * value limit, CR LF and a byte order mark, UTF-8 versus Windows-1252 input, missing files and a 4
 * MiB read limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "language/ini_file.h"
#include "language/text_encoding.h"

using namespace gw::language;

TEST(IniFile, SectionsAndKeysIgnoreCase) {
    const IniFile ini = IniFile::Parse("[Form1]\nmnuFile=&File\n[msgx]\ncount = 3\n");
    EXPECT_EQ(ini.value("form1", "MNUFILE"), "&File");
    EXPECT_EQ(ini.value("MSGX", "Count"), "3");
}

TEST(IniFile, ValueRules) {
    struct Case { const char* line; const char* expected; };
    const Case cases[] = {
        {"k=plain", "plain"},
        {"k =  padded \t", "padded"},
        {"k=a=b=c", "a=b=c"},  // the value starts after the first "="
        {"k=", ""},
        {"k=  x y  ", "x y"},
        {"k=-", "-"},
    };
    for (const auto& c : cases) {
        // Each line is parsed inside its own section S; spaces and tabs are trimmed from both ends
        // of the key and the value.
        const IniFile ini = IniFile::Parse(std::string("[S]\n") + c.line + "\n");
        EXPECT_EQ(ini.value("S", "k"), c.expected) << c.line;
    }
}

TEST(IniFile, MissingThingsGiveTheDefault) {
    // A ';' line is a comment and a line without '=' is skipped, so neither becomes a key.
    const IniFile ini = IniFile::Parse("[S]\nk=v\n; comment=1\nnot a key line\n");
    EXPECT_EQ(ini.value("S", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.value("T", "k", "dflt"), "dflt");
    EXPECT_FALSE(ini.value("S", "; comment").has_value());
}

TEST(IniFile, FirstOccurrenceWins) {
    // The second k in the first section is dropped, and the repeated [S] header adds nothing, not
    // even the new key j.
    const IniFile ini = IniFile::Parse("[S]\nk=1\nk=2\n[S]\nk=3\nj=4\n");
    EXPECT_EQ(ini.value("S", "k"), "1");
    EXPECT_FALSE(ini.value("S", "j").has_value());
}

TEST(IniFile, AddMissingFillsGapsAndKeepsWhatIsThere) {
    IniFile partial = IniFile::Parse("[Texts]\nFontTitle=Schriftart\n");
    // Keys and sections from the argument are added only where partial lacks them, so existing
    // values stay.
    partial.addMissing(IniFile::Parse("[Texts]\nFontTitle=Font\nFontColor=Color:\n[FileErrors]\nNotFound=Gone.\n"));
    EXPECT_EQ(partial.value("Texts", "FontTitle"), "Schriftart");
    EXPECT_EQ(partial.value("texts", "fontcolor"), "Color:");
    EXPECT_EQ(partial.value("FileErrors", "NotFound"), "Gone.");
}

TEST(IniFile, LongValuesAreCutTo254Characters) {
    const std::string longValue(300, 'x');
    const IniFile ini = IniFile::Parse("[S]\nk=" + longValue + "\nu=" + std::string(300, '\xC3') + "\n");
    EXPECT_EQ(ini.value("S", "k")->size(), 254u);
    // Characters, not bytes: 300 umlauts keep 254 of them.
    std::string umlauts;
    for (int i = 0; i < 300; ++i) umlauts += "\xC3\xBC";
    const IniFile utf = IniFile::Parse("[S]\nk=" + umlauts + "\n");
    // The cut counts characters: 254 two-byte characters are 508 bytes.
    EXPECT_EQ(utf.value("S", "k")->size(), 254u * 2);
}

TEST(IniFile, CrLfLinesAndByteOrderMark) {
    // DecodeTextFile drops the byte order mark, and Parse takes CR LF as a line end.
    const IniFile ini = IniFile::Parse(DecodeTextFile("\xEF\xBB\xBF[S]\r\nk=v\r\n"));
    EXPECT_EQ(ini.value("S", "k"), "v");
}

TEST(TextEncoding, Utf8OrWindows1252) {
    // Valid UTF-8 passes through; otherwise each byte is read as Windows-1252 and rewritten in
    // UTF-8 as two or three bytes.
    EXPECT_EQ(DecodeTextFile("Gr\xC3\xBC\xC3\x9F"), "Gr\xC3\xBC\xC3\x9F");         // valid UTF-8 kept
    EXPECT_EQ(DecodeTextFile("Gr\xFC\xDF"), "Gr\xC3\xBC\xC3\x9F");                 // cp1252 converted
    EXPECT_EQ(DecodeTextFile("\x80 \x93x\x94"), "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));          // truncated
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
}

TEST(IniFile, MissingFileAnswersDefaults) {
    const IniFile ini = IniFile::Load("/nonexistent/nowhere.ini");
    EXPECT_FALSE(ini.loaded());
    // A missing file leaves loaded() false and nothing parsed, so every lookup answers its
    // default.
    EXPECT_EQ(ini.value("Form1", "Form1", "Form1"), "Form1");
}

TEST(IniFile, LoadsAWindows1252File) {
    const auto path = std::filesystem::temp_directory_path() / "gw-ini-cp1252.ini";
    std::ofstream(path, std::ios::binary) << "[MSGX]\r\n0=Gr\xFC\xDF" "e\r\n";
    // Load decodes the Windows-1252 bytes before parsing, and the lookup ignores the section's
    // case.
    EXPECT_EQ(IniFile::Load(path.string()).value("msgx", "0"), "Gr\xC3\xBC\xC3\x9F" "e");
    std::filesystem::remove(path);
}

TEST(IniFile, ReadsLongFilesUpToTheLimit) {
    const auto path = std::filesystem::temp_directory_path() / "gw-ini-long.ini";
    // Comment lines push the keys past several read pieces, and one past 4 MiB.
    const std::string filler = "; " + std::string(1021, 'x') + "\n";  // 1 KiB a line
    {
        std::ofstream out(path, std::ios::binary);
        out << "[A]\n";
        for (int i = 0; i < 200; ++i) out << filler;
        out << "near=1\n";
        for (int i = 0; i < 4 * 1024; ++i) out << filler;
        // 200 + 4096 filler lines put far after 4296 KiB, past the 4096 KiB that are read.
        out << "far=2\n";
    }
    const IniFile ini = IniFile::Load(path.string());
    EXPECT_EQ(ini.value("A", "near"), "1");
    EXPECT_EQ(ini.value("A", "far"), std::nullopt) << "past the first 4 MiB";
    std::filesystem::remove(path);
}
