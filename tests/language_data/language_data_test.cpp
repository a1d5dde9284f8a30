// Guards the language files shipped in data/Languages: every window, message
// and tooltip key the program asks for is there in every language, values fit
// the reader's 254-character buffer, the files are UTF-8, and each language
// has a flag bitmap for the language list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "language_data/file_checks.h"
#include "language_data/mini_ini.h"

namespace fs = std::filesystem;
using gwtest::IniFile;

namespace {

struct SectionKeys {
  std::string_view section;
  std::vector<std::string_view> keys;
};

// The keys each window asks its language section for: the window's own name
// (its caption) and every captioned control, array members as name_index.
const std::vector<SectionKeys> kWindowKeys = {
    {"Form1",
     {"Form1", "txtTitle", "shSelx_1", "shSelx_2", "cmdCursors_0", "cmdCursors_1",
      "cmdCursors_2", "cmdCursors_3", "cmdCursors_4", "frameBW", "Label1", "lblD", "lblRGB",
      "lblMsePos", "Label5", "cmdMore", "cmdChangeTC", "cmdInverse", "cmdMoveR", "cmdMoveL",
      "cmdChanger", "cmdPicker", "cmdRegion", "cmdText", "cmdCircleDraw", "cmdFillCircleDraw",
      "cmdFillBox", "cmdRect", "cmdLine", "cmdErase", "cmdFlood", "cmdPencil", "cmdMoveU",
      "cmdMoveD", "cmdGray", "cmdBlur", "cmdSharp", "cmdRedo", "cmdUndo", "Label6", "Label4_2", "lblAlpha",
      "lbllang", "lblPath",
      // menus
      "mnuFile", "mnuNew", "mnuOpen", "sep7", "mnuExtract", "sep1", "mnuNormalSave", "mnuSave",
      "mnuExportXcursor", "mnuSize", "sep2", "mnuRecentFiles_0", "mnuRecentFiles_1", "mnuRecentFiles_2",
      "mnuRecentFiles_3", "mnuRecentFiles_4", "mnuRecentFiles_5", "mnuRecentClear", "sep", "mnuAssoc", "sep5",
      "mnuExit", "MnuEdit", "MnuEditOpts_0", "MnuEditOpts_1", "MnuEditOpts_2", "MnuEditOpts_3",
      "MnuEditOpts_4", "MnuEditOpts_5", "MnuEditOpts_6", "MnuEditOpts_7", "MnuEditOpts_8",
      "MnuEditOpts_9", "mnuSelectAll", "nmuEffects", "mnuHorz", "mnuVert", "mnuRotateLeft",
      "mnuRotateRight", "mnuView", "mnuZoomIn", "mnuZoomOut", "mnuZoomFit", "sep8", "mnuKeyAsChecker",
      "mnuOther", "mnuAni", "nmuAni", "mnuHelp", "mnuHelpContent",
      "mnuHelpAbout", "mnuPopUp", "mnuPopCut", "mnuPopCopy", "mnuPopPaste", "sep6",
      "mnuPopDelete", "mnuPopCancel"}},
    {"Form2", {"Form2", "Frame1", "opt1Bit", "opt4Bit", "opt8Bit", "opt24Bit", "cmdOK", "cmdCancel"}},
    {"Form3", {"Form3", "lblX", "lblY", "txtX", "txtY", "Label2", "Label3", "cmdOK", "cmdCancel"}},
    {"Form4", {"Form4", "Text1", "cmdFont", "cmdOK", "cmdCancel"}},
    {"frmAni",
     {"frmAni", "txtInterval", "cmdCreate", "cmdExit", "Frame1", "Frame4", "cmdAdd", "cmdAddAll",
      "cmdDelete", "cmdDeleteAll", "Label1", "Label2"}},
    {"ViewAni", {"ViewAni", "cmdOpen", "cmdExit"}},
    {"frmSelect",
     {"frmSelect", "Frame1", "OptFill", "OptRatio", "Label1", "Label2", "Command1", "Command2"}},
    {"frmScroll", {"frmScroll"}},
    {"MDIForm1", {"MDIForm1"}},
    {"frmAbout", {"frmAbout", "Label1", "Label2", "Label3", "Label4", "Label5", "cmdOK"}},
    {"frmSize",
     {"frmSize", "Frame1", "optSize_0", "optSize_1", "optSize_2", "optSize_3", "optSize_4",
      "optSize_5", "lblW", "lblH", "Label1", "Label2", "cmdOK", "cmdCancel"}},
    // Not a window: the questions before a Save replaces a file ("%1" the file,
    // WriteLess "%2" images of "%3" bits against "%4" bits written), before
    // Save As writes less than the image's file stores (FewerBits "%1" bits
    // stored, "%2" the file, "%3" bits written; NoTransparency "%1" bits
    // stored, "%2" the file; OneImageOnly "%1" the file, "%2" x "%3" the image
    // saved, "%4" the images left out) and the notice when a language file cannot be
    // used ("%1" the language).
    {"Notices",
     {"ReplaceTitle", "ReplaceExisting", "ReplaceOtherFile", "WriteLess", "LossTitle", "FewerBits",
      "NoTransparency", "OneImageOnly", "LanguageMissingTitle", "LanguageMissing"}},
};

// Sections of texts the program composes itself, each key named for its use:
// the locale of Qt's own texts, and texts with values filled in (%1, %2 ...).
const std::vector<SectionKeys> kTextKeys = {
    {"Language", {"Locale", "Name", "Guide"}},
    {"Family", {"Bits", "Png", "TooLarge", "AddSize", "Duplicate", "Remove", "StoredAs"}},
    {"Texts",
     {"PositionIs", "FontTitle", "FontColor", "TextColorTitle", "PictureTooLarge", "ScreenTooSmall",
      "AdjustResolution", "TooFewColors", "AdjustColors", "ErrorTitle", "IconFiles", "ImageFiles",
      "BitmapFiles", "CursorFiles", "PngFiles", "PasteTooLarge", "AniFramesDiffer", "SizeIs", "XcursorFrames", "XcursorDelays", "AlphaFields", "LeftAlpha", "RightAlpha", "ClearSwatch", "IntervalRate",
      "XcursorFiles", "PointerExported", "AniChooseFile", "AniFiles",
      "HandedOver", "HelpNotOpened", "AboutLegal", "SupportedFiles", "WideSizeRange"}},
    {"FileErrors",
     {"CannotOpen", "CannotSave", "CannotUseTemporaryIcon", "NotFound", "NoReadPermission",
      "NoWritePermission", "NotAFile", "NoSpace", "TooLarge", "ReadFailed", "WriteFailed", "CutShort",
      "CutShortUnknown", "Damaged", "DamagedUnknown", "Unsupported", "UnsupportedUnknown", "NotAPicture",
      "Detail", "StepOpen", "StepRead", "StepWrite", "StepReplace", "StepPermissions", "StepSaveIn", "StepCreateIn", "StepPermissionsOf", "StepReplacePath", "ENOENT", "ENOTDIR", "EACCES", "EPERM", "EROFS", "EISDIR", "ENXIO", "ENODEV", "ENOSPC",
      "EDQUOT", "EFBIG", "ENAMETOOLONG", "ELOOP", "EMFILE", "ENFILE", "EIO", "EEXIST", "EBUSY", "ETXTBSY",
      "EXDEV", "ENOMEM"}},
};

// Names of the skinned tool-box and tool-bar buttons that ask for a tooltip.
const std::vector<std::string_view> kToolTipNames = {
    "New",    "Open",   "Save",   "Delete", "Cut",        "Copy",  "Paste",         "Undo",
    "Redo",   "Help",   "Pencil", "Eraser", "Line",       "Flood", "FilledRect",    "Rect",
    "FilledEllipse",    "Ellipse", "Text",  "Region",     "Changer", "Picker",      "Inverse",
    "Gray",   "Sharp",  "Blur",   "MoveU",  "MoveD",      "MoveL", "MoveR"};

constexpr int kHighestMessage = 44;

// Keys of section "Form1" that are menu separators: without the value "-" they stop being one.
const std::vector<std::string_view> kSeparators = {"sep7", "sep1", "sep2", "sep", "sep5",
                                                   "MnuEditOpts_2", "MnuEditOpts_6", "sep6", "sep8"};

// Controls of section "Form1" that show no text of their own (marker bars and the hidden
// buttons that only carry the grid cursors): their value may be empty.
const std::vector<std::string_view> kMayBeEmpty = {"shSelx_1",     "shSelx_2",     "cmdCursors_0",
                                                   "cmdCursors_1", "cmdCursors_2", "cmdCursors_3",
                                                   "cmdCursors_4"};

// GetPrivateProfileString-style reads go through a 255-byte buffer.
constexpr std::size_t kMaxValueBytes = 254;

struct Language {
  std::string name;   // file name without ".ini"
  fs::path iniPath;
  std::string bytes;  // the file as stored
  IniFile ini;
};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

fs::path LanguagesDir() {
  const char* root = std::getenv("GW_SOURCE_DIR");
  return root ? fs::path(root) / "data" / "Languages" : fs::path();
}

const std::vector<Language>& Languages() {
  static const std::vector<Language> kAll = [] {
    std::vector<Language> out;
    const fs::path dir = LanguagesDir();
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return out;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (!e.is_regular_file() || gwtest::LowerAscii(e.path().extension().string()) != ".ini")
        continue;
      Language lang{e.path().stem().string(), e.path(), ReadFile(e.path()), {}};
      lang.ini = gwtest::ParseIni(lang.bytes);
      out.push_back(std::move(lang));
    }
    std::sort(out.begin(), out.end(),
              [](const Language& a, const Language& b) { return a.name < b.name; });
    return out;
  }();
  return kAll;
}

bool Contains(const std::vector<std::string_view>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Key names compare without regard to case, as the program's reader does.
bool ContainsNoCase(const std::vector<std::string_view>& list, std::string_view s) {
  const std::string lower = gwtest::LowerAscii(s);
  return std::any_of(list.begin(), list.end(),
                     [&](std::string_view k) { return gwtest::LowerAscii(k) == lower; });
}

std::string ValueOf(const Language& lang, std::string_view section, std::string_view key) {
  const auto* e = lang.ini.find(section, key);
  return e ? e->value : std::string();
}

// Leading-number reading as the program does for start texts; -1 when none.
long LeadingNumber(const std::string& s) {
  if (s.empty() || s.front() < '0' || s.front() > '9') return -1;
  return std::strtol(s.c_str(), nullptr, 10);
}

TEST(LanguageData, ShippedLanguagesAreFound) {
  ASSERT_NE(std::getenv("GW_SOURCE_DIR"), nullptr) << "run through ctest (sets GW_SOURCE_DIR)";
  std::vector<std::string> names;
  for (const auto& l : Languages()) names.push_back(l.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "English"), names.end())
      << "English.ini is the default language and must ship";
  EXPECT_NE(std::find(names.begin(), names.end(), "German"), names.end());
}

TEST(LanguageData, FilesAreCleanUtf8Ini) {
  for (const auto& lang : Languages()) {
    SCOPED_TRACE(lang.iniPath.string());
    EXPECT_EQ(gwtest::Utf8Problem(lang.bytes), "");
    // A byte-order mark would glue itself to the first line and hide it.
    EXPECT_FALSE(lang.bytes.starts_with("\xEF\xBB\xBF")) << "file starts with a UTF-8 BOM";
    for (const auto& p : lang.ini.problems) ADD_FAILURE() << p;
  }
}

TEST(LanguageData, EveryWindowKeyIsPresent) {
  for (const auto& lang : Languages()) {
    for (const auto& [section, keys] : kWindowKeys) {
      if (lang.ini.section(section) == nullptr) {
        ADD_FAILURE() << lang.name << ".ini has no section [" << section << "]";
        continue;
      }
      for (const auto key : keys) {
        const auto* e = lang.ini.find(section, key);
        if (e == nullptr) {
          ADD_FAILURE() << lang.name << ".ini [" << section << "] lacks key " << key;
        } else if (e->value.empty() && !(section == "Form1" && Contains(kMayBeEmpty, key))) {
          ADD_FAILURE() << lang.name << ".ini [" << section << "] " << key << " is empty";
        }
      }
    }
  }
}

TEST(LanguageData, EveryNamedTextIsPresent) {
  for (const auto& lang : Languages())
    for (const auto& [section, keys] : kTextKeys)
      for (const auto key : keys)
        EXPECT_NE(ValueOf(lang, section, key), "") << lang.name << ".ini [" << section << "] " << key
                                                  << " missing or empty";
}

// The placeholders %1 ... %9 of a text, sorted.
std::string Placeholders(const std::string& text) {
  std::string found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found += text[i + 1];
  std::sort(found.begin(), found.end());
  return found;
}

TEST(LanguageData, TranslationsKeepEveryPlaceholder) {
  // A value left out of a translation would go missing from what the user reads.
  const auto english = std::find_if(Languages().begin(), Languages().end(),
                                    [](const Language& l) { return l.name == "English"; });
  ASSERT_NE(english, Languages().end());
  for (const auto& lang : Languages())
    for (const auto& [section, keys] : kTextKeys)
      for (const auto key : keys)
        EXPECT_EQ(Placeholders(ValueOf(lang, section, key)), Placeholders(ValueOf(*english, section, key)))
            << lang.name << ".ini [" << section << "] " << key;
}

TEST(LanguageData, NoUnknownSectionsOrKeys) {
  // A misspelt key is as good as a missing one; catch it by name.
  for (const auto& lang : Languages()) {
    for (const auto& s : lang.ini.sections) {
      const auto lower = gwtest::LowerAscii(s.name);
      if (lower == "msgx") {
        for (const auto& e : s.entries) {
          const long n = LeadingNumber(e.key);
          if (gwtest::LowerAscii(e.key) != "count" &&
              (n < 0 || n > kHighestMessage || std::to_string(n) != e.key))
            ADD_FAILURE() << lang.name << ".ini line " << e.line << ": unknown message key "
                          << e.key;
        }
        continue;
      }
      if (lower == "tooltips") {
        for (const auto& e : s.entries) {
          if (!ContainsNoCase(kToolTipNames, e.key))
            ADD_FAILURE() << lang.name << ".ini line " << e.line << ": unknown tooltip " << e.key;
        }
        continue;
      }
      const SectionKeys* it = nullptr;
      for (const auto* table : {&kWindowKeys, &kTextKeys})
        for (const SectionKeys& known : *table)
          if (gwtest::LowerAscii(known.section) == lower) it = &known;
      if (it == nullptr) {
        ADD_FAILURE() << lang.name << ".ini has unknown section [" << s.name << "]";
        continue;
      }
      for (const auto& e : s.entries) {
        if (!ContainsNoCase(it->keys, e.key))
          ADD_FAILURE() << lang.name << ".ini line " << e.line << ": unknown key " << e.key
                        << " in [" << s.name << "]";
      }
    }
  }
}

TEST(LanguageData, MenusKeepSeparatorsAndShowNoShortcutText) {
  // The program adds the shortcut to a menu item itself.
  const std::regex shortcut(R"((Ctrl|Strg|Shift|Umschalt|Alt)\+|\t)", std::regex::icase);
  for (const auto& lang : Languages()) {
    const auto* mainWindow = lang.ini.section("Form1");
    if (mainWindow == nullptr) continue;  // reported by EveryWindowKeyIsPresent
    for (const auto sep : kSeparators)
      EXPECT_EQ(ValueOf(lang, "Form1", sep), "-") << lang.name << ".ini [Form1] " << sep;
    for (const auto& e : mainWindow->entries) {
      const auto lower = gwtest::LowerAscii(e.key);
      if (lower.starts_with("mnu") || lower.starts_with("nmu")) {
        EXPECT_FALSE(std::regex_search(e.value, shortcut))
            << lang.name << ".ini [Form1] " << e.key << "=" << e.value;
      }
    }
  }
}

// The items of each menu, as the window builds them; the recent-file entries
// show paths, not language texts. The menu bar itself is a menu too.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kMenus = {
    {"menu bar", {"mnuFile", "MnuEdit", "nmuEffects", "mnuView", "mnuOther", "mnuHelp"}},
    {"File",
     {"mnuNew", "mnuOpen", "mnuExtract", "mnuNormalSave", "mnuSave", "mnuExportXcursor", "mnuSize",
      "mnuRecentClear", "mnuAssoc", "mnuExit"}},
    {"Edit",
     {"MnuEditOpts_0", "MnuEditOpts_1", "MnuEditOpts_3", "MnuEditOpts_4", "MnuEditOpts_5", "MnuEditOpts_7",
      "MnuEditOpts_8", "MnuEditOpts_9", "mnuSelectAll"}},
    {"Effects", {"mnuHorz", "mnuVert", "mnuRotateLeft", "mnuRotateRight"}},
    {"View", {"mnuZoomIn", "mnuZoomOut", "mnuZoomFit", "mnuKeyAsChecker"}},
    {"Animated cursor", {"mnuAni", "nmuAni"}},
    {"Help", {"mnuHelpContent", "mnuHelpAbout"}},
    {"grid pop-up", {"mnuPopCut", "mnuPopCopy", "mnuPopPaste", "mnuPopDelete", "mnuPopCancel"}},
};

// The letter after the first single '&' ("&&" is a literal ampersand), lower
// case, as UTF-8; "" when the caption has none.
std::string Mnemonic(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const auto lead = static_cast<unsigned char>(caption[i + 1]);
    if (lead < 0x80) return std::string(1, static_cast<char>(std::tolower(lead)));
    // Two-byte letters of Latin-1 (Ä, Ö, Ü, ...): upper case is U+00C0..U+00DE.
    if (lead == 0xC3 && i + 2 < caption.size()) {
      auto second = static_cast<unsigned char>(caption[i + 2]);
      if (second >= 0x80 && second <= 0x9E && second != 0x97) second += 0x20;
      return std::string{static_cast<char>(lead), static_cast<char>(second)};
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return std::string(caption.substr(i + 1, length));
  }
  return {};
}

TEST(LanguageData, EveryMenuItemHasAMnemonicOfItsOwn) {
  for (const auto& lang : Languages()) {
    for (const auto& [menu, items] : kMenus) {
      std::map<std::string, std::string_view> taken;
      for (const auto item : items) {
        const std::string letter = Mnemonic(ValueOf(lang, "Form1", item));
        if (letter.empty()) {
          ADD_FAILURE() << lang.name << ".ini, " << menu << " menu: " << item << " has no mnemonic";
          continue;
        }
        const auto [it, fresh] = taken.emplace(letter, item);
        EXPECT_TRUE(fresh) << lang.name << ".ini, " << menu << " menu: " << item << " and " << it->second
                           << " both use '" << letter << "'";
      }
    }
  }
}

TEST(LanguageDataCheckers, MnemonicIsTheLetterAfterASingleAmpersand) {
  EXPECT_EQ(Mnemonic("&File"), "f");
  EXPECT_EQ(Mnemonic("Save &As"), "a");
  EXPECT_EQ(Mnemonic("Save"), "");
  EXPECT_EQ(Mnemonic("Tom && &Jerry"), "j");
  EXPECT_EQ(Mnemonic("Tom && Jerry"), "");
  EXPECT_EQ(Mnemonic("\xC3\x9C&ber"), "b");
  EXPECT_EQ(Mnemonic("&\xC3\x96" "ffnen"), "\xC3\xB6");  // Ö as ö
  EXPECT_EQ(Mnemonic("trailing&"), "");
}

TEST(LanguageData, MessageTableIsComplete) {
  for (const auto& lang : Languages()) {
    SCOPED_TRACE(lang.name);
    EXPECT_EQ(ValueOf(lang, "MSGX", "Count"), std::to_string(kHighestMessage));
    for (int i = 0; i <= kHighestMessage; ++i)
      EXPECT_NE(ValueOf(lang, "MSGX", std::to_string(i)), "")
          << lang.name << ".ini [MSGX] message " << i << " missing or empty";
  }
}

TEST(LanguageData, EveryToolTipIsPresent) {
  for (const auto& lang : Languages())
    for (const auto name : kToolTipNames)
      EXPECT_NE(ValueOf(lang, "ToolTips", name), "")
          << lang.name << ".ini [ToolTips] " << name << " missing or empty";
}

TEST(LanguageData, ValuesFitTheReadBuffer) {
  // Counted in bytes: no value is cut, whether the reader counts bytes or characters.
  for (const auto& lang : Languages())
    for (const auto& s : lang.ini.sections)
      for (const auto& e : s.entries)
        EXPECT_LE(e.value.size(), kMaxValueBytes)
            << lang.name << ".ini line " << e.line << " [" << s.name << "] " << e.key;
}

TEST(LanguageData, UntitledNameMatchesStartTexts) {
  // Save treats a current path equal to the untitled message as never saved,
  // and the start texts of the path label and title must agree with it.
  for (const auto& lang : Languages()) {
    SCOPED_TRACE(lang.name);
    const std::string untitled = ValueOf(lang, "MSGX", "10");
    EXPECT_TRUE(gwtest::LowerAscii(untitled).ends_with(".ico")) << untitled;
    EXPECT_EQ(ValueOf(lang, "Form1", "lblPath"), untitled);
    EXPECT_EQ(ValueOf(lang, "Form1", "txtTitle"), untitled);
    EXPECT_EQ(ValueOf(lang, "Form1", "Form1"), untitled + " - Glyphwright");
  }
}

TEST(LanguageData, NoticesKeepTheirPlaceholders) {
  // The program fills in "%1" ... in order; a lost one drops the file name or a count.
  const std::vector<std::pair<std::string_view, int>> placeholders = {
      {"ReplaceExisting", 1}, {"ReplaceOtherFile", 1}, {"WriteLess", 4}, {"FewerBits", 3},
      {"NoTransparency", 2},  {"OneImageOnly", 4}, {"LanguageMissing", 1}};
  for (const auto& lang : Languages())
    for (const auto& [key, count] : placeholders)
      for (int i = 1; i <= count; ++i)
        EXPECT_NE(ValueOf(lang, "Notices", key).find("%" + std::to_string(i)), std::string::npos)
            << lang.name << ".ini [Notices] " << key << " lacks %" << i;
}

TEST(LanguageData, NumericStartTextsAreUsable) {
  for (const auto& lang : Languages()) {
    SCOPED_TRACE(lang.name);
    EXPECT_GE(LeadingNumber(ValueOf(lang, "frmAni", "txtInterval")), 1);
    const long w = LeadingNumber(ValueOf(lang, "frmSize", "lblW"));
    const long h = LeadingNumber(ValueOf(lang, "frmSize", "lblH"));
    EXPECT_TRUE(w >= 4 && w <= 64 && w % 4 == 0) << "custom width start text " << w;
    EXPECT_TRUE(h >= 4 && h <= 64) << "custom height start text " << h;
    for (const auto key : {"txtX", "txtY"}) {
      const long v = LeadingNumber(ValueOf(lang, "Form3", key));
      EXPECT_TRUE(v >= 0 && v < 64) << key << " start text " << v;
    }
  }
}

TEST(LanguageData, EveryLanguageHasAValidFlag) {
  for (const auto& lang : Languages()) {
    fs::path flag = lang.iniPath;
    flag.replace_extension(".bmp");
    SCOPED_TRACE(flag.string());
    ASSERT_TRUE(fs::is_regular_file(flag)) << "flag bitmap missing";
    EXPECT_EQ(gwtest::FlagBmpProblem(ReadFile(flag)), "");
  }
}

// The guide a language names lies in the data folder and has every section of
// the English guide, so links into it (and between its sections) hold.
TEST(LanguageData, NamedGuideIsThereWithEverySection) {
  const auto ids = [](const std::string& html) {
    std::vector<std::string> out;
    const std::regex id(R"re(id="([^"]+)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
      out.push_back((*it)[1]);
    return out;
  };
  const fs::path data = LanguagesDir().parent_path();
  const std::vector<std::string> english = ids(ReadFile(data / "gwed.html"));
  ASSERT_FALSE(english.empty());
  for (const auto& lang : Languages()) {
    const std::string guide = ValueOf(lang, "Language", "Guide");
    SCOPED_TRACE(lang.name + ": " + guide);
    ASSERT_FALSE(guide.empty());
    EXPECT_EQ(guide.find('/'), std::string::npos) << "a plain file name";
    ASSERT_TRUE(fs::is_regular_file(data / guide));
    EXPECT_EQ(ids(ReadFile(data / guide)), english);
  }
}

// The checks above are only as good as their helpers; each must notice a fault.
TEST(LanguageDataCheckers, NoticeBrokenInput) {
  EXPECT_EQ(gwtest::Utf8Problem("Gr\xC3\xB6\xC3\x9F" "e"), "");
  for (const std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80",
                                "Gr\xF6\xDF" "e" /* Latin-1 */})
    EXPECT_NE(gwtest::Utf8Problem(bad), "") << "accepted bad UTF-8";

  const IniFile ini = gwtest::ParseIni(
      "stray=1\n[A]\r\nKey = v a l \r\nkey=again\nno equals\n[a]\nX=1\n[B\n");
  // stray key, repeated key, no "=", repeated section (its X then has no
  // section), unclosed header
  EXPECT_EQ(ini.problems.size(), 6u);
  ASSERT_NE(ini.find("a", "KEY"), nullptr);
  EXPECT_EQ(ini.find("a", "KEY")->value, "v a l");
  EXPECT_EQ(ini.find("A", "X"), nullptr);

  // A 1 x 1 24-bit BMP: 54 bytes of headers and one row padded to 4 bytes.
  std::string bmp(58, '\0');
  const auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k) bmp[at + k] = static_cast<char>(v >> (8 * k) & 0xFF);
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put(2, 58, 4), put(10, 54, 4), put(14, 40, 4), put(18, 1, 4), put(22, 1, 4);
  put(26, 1, 2), put(28, 24, 2);
  EXPECT_EQ(gwtest::FlagBmpProblem(bmp), "");
  EXPECT_NE(gwtest::FlagBmpProblem(bmp.substr(0, 56)), "") << "accepted a truncated file";
  std::string eightBit = bmp;
  eightBit[28] = 8;
  EXPECT_NE(gwtest::FlagBmpProblem(eightBit), "") << "accepted 8 bits per pixel";
  std::string packed = bmp;
  packed[30] = 1;
  EXPECT_NE(gwtest::FlagBmpProblem(packed), "") << "accepted a compressed bitmap";
}

}  // namespace
