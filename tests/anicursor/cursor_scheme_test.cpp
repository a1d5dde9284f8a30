// install.inf of Windows pointer schemes as real ones spell them, the names
// it may give, and the install.inf written for a theme read back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "anicursor/cursor_scheme.h"
#include "iconfile/byte_io.h"

namespace gw::anicursor {
namespace {

// The text's bytes are copied as they are, with no terminating zero.
iconfile::Bytes InfBytes(const std::string& text) { return iconfile::Bytes(text.begin(), text.end()); }

// (registry name, file) of each entry, in order.
std::vector<std::pair<std::string, std::string>> EntriesOf(const CursorScheme& scheme) {
    std::vector<std::pair<std::string, std::string>> out;
    // Every entry must have a role; its registry name is what the comparison uses.
    for (const SchemeEntry& e : scheme.entries) out.emplace_back(std::string(e.role->registryName), e.fileName);
    return out;
}

// A scheme as Windows users pass them around: keys in their own spelling,
// a misspelt one, comments, an empty place (Help) and the usual prefix.
constexpr const char* kRealLookingInf =
    "; Cursor scheme\r\n"
    "[Version]\r\nsignature=\"$CHICAGO$\"\r\n\r\n"
    "[DefaultInstall]\r\nCopyFiles = Scheme.Cur\r\nAddReg = Scheme.Reg\r\n\r\n"
    "[Scheme.Reg]\r\n"
    "HKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",0x00020000,\"%10%\\%CUR_DIR%\\%Arrow%,,"
    "%10%\\%CUR_DIR%\\%Work%,%10%\\%CUR_DIR%\\%BUSY%,%10%\\%CUR_DIR%\\%precision%,%10%\\%CUR_DIR%\\%IBeam%,"
    "%10%\\%CUR_DIR%\\%Handwriting%,%10%\\%CUR_DIR%\\%unavailiable%,%10%\\%CUR_DIR%\\%Vert%,%10%\\%CUR_DIR%\\%horz%,"
    "%10%\\%CUR_DIR%\\%dgn1%,%10%\\%CUR_DIR%\\%dgn2%,%10%\\%CUR_DIR%\\%Move%,%10%\\%CUR_DIR%\\%Alternate%,"
    "%10%\\%CUR_DIR%\\%Link%\"\r\n\r\n"
    "[Strings]\r\n"
    "CUR_DIR = \"Cursors\\Blue Glass\"\r\n"
    "SCHEME_NAME = \"Blue Glass\"\r\n"
    "Arrow = \"Normal Select.cur\" ; the arrow\r\n"
    "work = \"working.ani\"\r\nbusy = busy.ani\r\nPrecision = \"cross.cur\"\r\nibeam = \"text.cur\"\r\n"
    "handwriting = \"pen.cur\"\r\nunavailiable = \"no.cur\"\r\nvert = \"ns.cur\"\r\nHorz = \"ew.cur\"\r\n"
    "Dgn1 = \"nwse.cur\"\r\nDGN2 = \"nesw.cur\"\r\nmove = \"move.cur\"\r\nalternate = \"up.cur\"\r\nLINK = \"hand.cur\"\r\n";

// The empty second slot of the schemes line is skipped, so the entries are those of the 14 named
// slots in line order, each key found whatever its case, the misspelt one as it is written.
const std::vector<std::pair<std::string, std::string>> kRealLookingEntries = {
    {"Arrow", "Normal Select.cur"}, {"AppStarting", "working.ani"}, {"Wait", "busy.ani"}, {"Crosshair", "cross.cur"},
    {"IBeam", "text.cur"},          {"NWPen", "pen.cur"},           {"No", "no.cur"},     {"SizeNS", "ns.cur"},
    {"SizeWE", "ew.cur"},           {"SizeNWSE", "nwse.cur"},       {"SizeNESW", "nesw.cur"},
    {"SizeAll", "move.cur"},        {"UpArrow", "up.cur"},          {"Hand", "hand.cur"}};

// The name comes from SCHEME_NAME; the comment after ';', the CRLF line ends and the unquoted
// "busy.ani" must not change any file name.
TEST(CursorSchemeInf, ReadsTheRolesInTheOrderOfTheSchemesLine) {
    auto scheme = ParseCursorSchemeInf(InfBytes(kRealLookingInf));
    ASSERT_TRUE(scheme) << scheme.error().message();
    EXPECT_EQ(scheme->name, "Blue Glass");
    EXPECT_EQ(EntriesOf(scheme.value()), kRealLookingEntries);

    // The same file saved as UTF-16 with its byte-order mark.
    iconfile::Bytes wide{0xFF, 0xFE};
    // Each ASCII byte becomes a little-endian UTF-16 unit after the FF FE mark.
    for (const char c : std::string(kRealLookingInf)) {
        wide.push_back(static_cast<std::uint8_t>(c));
        wide.push_back(0);
    }
    auto fromWide = ParseCursorSchemeInf(wide);
    ASSERT_TRUE(fromWide) << fromWide.error().message();
    EXPECT_EQ(EntriesOf(fromWide.value()), kRealLookingEntries);

    // Names beyond ASCII, one outside the basic plane, and a lone surrogate.
    const std::u16string text = u"[Strings]\nSCHEME_NAME=\"Gl\u00E4s \U0001F600\xD800\"\npointer=\"\u00E4.cur\"\n";
    // Each UTF-16 unit is written low byte first, after the FF FE mark.
    iconfile::Bytes utf16{0xFF, 0xFE};
    for (const char16_t c : text) {
        utf16.push_back(static_cast<std::uint8_t>(c & 0xFF));
        utf16.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    auto named = ParseCursorSchemeInf(utf16);
    ASSERT_TRUE(named) << named.error().message();
    // U+00E4 becomes C3 A4, the pair for U+1F600 becomes F0 9F 98 80, and the lone surrogate D800
    // becomes EF BF BD, the UTF-8 replacement character.
    EXPECT_EQ(named->name, "Gl\xC3\xA4s \xF0\x9F\x98\x80\xEF\xBF\xBD");
    EXPECT_EQ(EntriesOf(named.value()), (std::vector<std::pair<std::string, std::string>>{{"Arrow", "\xC3\xA4.cur"}}));
}

// Keys are matched by name whatever their case, unknown keys such as "unrelated" are dropped, and
// the entries come out in role order, not file order: Hand is last though "hand" precedes "NO" in
// the file.
TEST(CursorSchemeInf, WithoutASchemesLineTakesTheKeysByTheirUsualNames) {
    const std::string inf =
        "[Strings]\nSCHEME_NAME=\"Keys\"\npointer=\"a.cur\"\nWAIT=\"w.ani\"\nPen=\"p.cur\"\nhand=\"h.cur\"\n"
        "NO=\"n.cur\"\nns=\"v.cur\"\nUpArrow=\"u.cur\"\nunrelated=\"x.cur\"\n";
    auto scheme = ParseCursorSchemeInf(InfBytes(inf));
    ASSERT_TRUE(scheme) << scheme.error().message();
    EXPECT_EQ(scheme->name, "Keys");
    // "hand" is the link pointer here: "pen" is the handwriting one.
    EXPECT_EQ(EntriesOf(scheme.value()), (std::vector<std::pair<std::string, std::string>>{
                                             {"Arrow", "a.cur"}, {"Wait", "w.ani"}, {"NWPen", "p.cur"}, {"No", "n.cur"},
                                             {"SizeNS", "v.cur"}, {"UpArrow", "u.cur"}, {"Hand", "h.cur"}}));
}

TEST(CursorSchemeInf, RefusesNamesOutsideItsFolderAndFilesWithoutAScheme) {
    // Every case uses one [Strings] section with five names; only the item list of the schemes
    // line changes.
    const auto schemeLine = [](const std::string& item) {
        return "[Scheme.Reg]\nHKCU,\"Control Panel\\Cursors\\Schemes\",\"S\",,\"" + item + "\"\n[Strings]\n"
               "up=\"..\\x.cur\"\nslash=\"sub/x.cur\"\nabs=\"C:\\Windows\\x.cur\"\nunix=\"/etc/passwd\"\nok=\"x.cur\"\n";
    };
    // Each message fragment names the failing entry by its position and role, or by its [Strings]
    // key without a schemes line, or quotes the refused name.
    const struct {
        std::string inf;
        const char* message;
    } cases[] = {
        {schemeLine("%10%\\%CUR_DIR%\\%up%"), "entry 1 (Arrow"},
        {schemeLine("%ok%,%slash%"), "'sub/x.cur' is not a plain file name"},
        {schemeLine("%abs%"), "not a plain file name"},
        {schemeLine("%unix%"), "'/etc/passwd'"},
        {schemeLine("%10%\\..\\..\\%ok%"), "not a plain file name"},
        {schemeLine("%ok%,.."), "entry 2 (Help"},
        {"[Strings]\npointer=\"../x.cur\"\n", "[Strings] pointer (Arrow)"},
        // Names an install.inf could not write back as they are.
        {"[Strings]\npointer=\"%help%\"\n", "'%help%' is not a plain file name"},
        {"[Strings]\npointer=\" = move.cur\"\n", "'= move.cur' is not a plain file name"},
        {"[Strings]\npointer=\"a,b.cur\"\n", "'a,b.cur' is not a plain file name"},
        {"[Version]\nsignature=\"$CHICAGO$\"\n", "holds no pointer scheme"},
        {"", "holds no pointer scheme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inf);
        auto scheme = ParseCursorSchemeInf(InfBytes(c.inf));
        ASSERT_FALSE(scheme);
        EXPECT_NE(scheme.error().message().find(c.message), std::string::npos) << scheme.error().message();
    }
    // An input one byte longer than kMaxSchemeInfBytes is refused whatever it holds.
    EXPECT_FALSE(ParseCursorSchemeInf(iconfile::Bytes(kMaxSchemeInfBytes + 1, ' ')));
}

TEST(CursorSchemeInf, TheWrittenFileReadsBackWithItsRoles) {
    const auto& roles = WindowsCursorRoles();
    // Roles 0, 3 and 14 read back as Arrow, Wait and Hand, so the written schemes line keeps each
    // file in its slot.
    CursorScheme scheme{"Odd: \"name\"/x", {{&roles[0], "pointer.cur"}, {&roles[3], "busy.ani"}, {&roles[14], "link.cur"}}};
    const std::string text = CursorSchemeInfText(scheme);
    for (const char* section : {"[Version]", "[DefaultInstall]", "[DestinationDirs]", "[Scheme.Reg]", "[Scheme.Cur]", "[Strings]"}) {
        EXPECT_NE(text.find(section), std::string::npos) << section;
    }
    // The first '\n' directly follows a '\r'.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "Windows line ends";
    auto back = ParseCursorSchemeInf(InfBytes(text));
    ASSERT_TRUE(back) << back.error().message();
    // Each ':', '"' and '/' of the name is written as '_', so "Odd: \"name\"/x" reads back as
    // "Odd_ _name__x".
    EXPECT_EQ(back->name, "Odd_ _name__x");
    EXPECT_EQ(EntriesOf(back.value()), (std::vector<std::pair<std::string, std::string>>{
                                           {"Arrow", "pointer.cur"}, {"Wait", "busy.ani"}, {"Hand", "link.cur"}}));
}

}  // namespace
}  // namespace gw::anicursor
