// Errors of files told in a user's words: which file, what is wrong with it,
// then the technical detail.
#include "language/file_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/system_error.h"
#include "iconfile/decode.h"

using gw::iconfile::ErrorKind;
using gw::iconfile::MakeError;
using gw::language::DescribeFileError;
using gw::language::FileAction;
using gw::language::IniFile;

namespace {

// Short texts that are easy to compare, with %1 for the path in the lead sentences and for the
// file type in the reasons. Each typed reason has an Unknown form for when no type is known, and
// Detail wraps the technical detail.
const IniFile kWords = IniFile::Parse(
    "[FileErrors]\n"
    "CannotOpen=<%1> could not be opened.\n"
    "CannotSave=<%1> could not be saved.\n"
    "CannotUseTemporaryIcon=Temporary <%1> failed.\n"
    "NotFound=No such file.\n"
    "NoReadPermission=No reading.\n"
    "NoWritePermission=No writing.\n"
    "NotAFile=Not a file.\n"
    "NoSpace=Disk full.\n"
    "TooLarge=Too large.\n"
    "ReadFailed=Read failed.\n"
    "WriteFailed=Write failed.\n"
    "CutShort=This %1 file is empty or cut short.\n"
    "CutShortUnknown=The file is empty or cut short.\n"
    "Damaged=This %1 file is damaged.\n"
    "DamagedUnknown=The file is damaged.\n"
    "Unsupported=This %1 file is a variant.\n"
    "UnsupportedUnknown=The format is unknown.\n"
    "NotAPicture=Not a picture.\n"
    "Detail=Details: %1\n");

// Reads a language file shipped under data/Languages, from the folder named by GW_SOURCE_DIR or
// else from the current folder.
IniFile Shipped(const char* language) {
    const char* root = std::getenv("GW_SOURCE_DIR");
    return IniFile::Load(std::string(root ? root : ".") + "/data/Languages/" + language + ".ini");
}

}  // namespace

TEST(FileErrorText, EachKindInPlainWords) {
    struct Case {
        FileAction action;
        const char* path;
        ErrorKind kind;
        const char* fileType;
        const char* summary;
    };
    // A file type given in the error wins over the extension. Without one, .ico and .wmf still
    // name a type, while .txt, .xyz and a path without an extension get the Unknown wording.
    // NoPermission and SystemFailure read as reading or writing faults depending on the action,
    // and TemporaryIcon has its own lead sentence.
    const Case cases[] = {
        {FileAction::Open, "/a/b.png", ErrorKind::CutShort, "PNG", "</a/b.png> could not be opened. This PNG file is empty or cut short."},
        {FileAction::Open, "/a/b.ico", ErrorKind::CutShort, "PNG", "</a/b.ico> could not be opened. This PNG file is empty or cut short."},
        {FileAction::Open, "/a/b.ico", ErrorKind::CutShort, "", "</a/b.ico> could not be opened. This ICO file is empty or cut short."},
        {FileAction::Open, "/a/b", ErrorKind::CutShort, "", "</a/b> could not be opened. The file is empty or cut short."},
        {FileAction::Open, "/a/b.bmp", ErrorKind::Damaged, "BMP", "</a/b.bmp> could not be opened. This BMP file is damaged."},
        {FileAction::Open, "/a/b.txt", ErrorKind::Damaged, "", "</a/b.txt> could not be opened. The file is damaged."},
        {FileAction::Open, "/a/b.bmp", ErrorKind::Unsupported, "BMP", "</a/b.bmp> could not be opened. This BMP file is a variant."},
        {FileAction::Open, "/a/b.wmf", ErrorKind::Unsupported, "", "</a/b.wmf> could not be opened. This WMF file is a variant."},
        {FileAction::Open, "/a/b.xyz", ErrorKind::Unsupported, "", "</a/b.xyz> could not be opened. The format is unknown."},
        {FileAction::Open, "/a/b.txt", ErrorKind::NotAPicture, "", "</a/b.txt> could not be opened. Not a picture."},
        {FileAction::Open, "/a/b.png", ErrorKind::NotFound, "", "</a/b.png> could not be opened. No such file."},
        {FileAction::Open, "/a/b.png", ErrorKind::NoPermission, "", "</a/b.png> could not be opened. No reading."},
        {FileAction::Open, "/a", ErrorKind::NotAFile, "", "</a> could not be opened. Not a file."},
        {FileAction::Open, "/a/b.png", ErrorKind::TooLarge, "PNG", "</a/b.png> could not be opened. Too large."},
        {FileAction::Open, "/a/b.png", ErrorKind::SystemFailure, "", "</a/b.png> could not be opened. Read failed."},
        {FileAction::Save, "/a/b.ico", ErrorKind::NoPermission, "", "</a/b.ico> could not be saved. No writing."},
        {FileAction::Save, "/a/b.ico", ErrorKind::NoSpace, "", "</a/b.ico> could not be saved. Disk full."},
        {FileAction::Save, "/a/b.ico", ErrorKind::NotFound, "", "</a/b.ico> could not be saved. No such file."},
        {FileAction::Save, "/a/b.ico", ErrorKind::SystemFailure, "", "</a/b.ico> could not be saved. Write failed."},
        // What the content is blamed for while writing is a failed write.
        {FileAction::Save, "/a/b.cur", ErrorKind::Damaged, "", "</a/b.cur> could not be saved. Write failed."},
        {FileAction::TemporaryIcon, "/run/t.ico", ErrorKind::CutShort, "", "Temporary </run/t.ico> failed. This ICO file is empty or cut short."},
        {FileAction::TemporaryIcon, "/run/t.ico", ErrorKind::NoSpace, "", "Temporary </run/t.ico> failed. Disk full."},
    };
    for (const Case& c : cases) {
        // The detail shows MakeError's two texts joined as field: reason.
        auto error = MakeError(c.kind, "field", "reason");
        error.fileType = c.fileType;
        const auto text = DescribeFileError(kWords, c.action, c.path, error);
        // The summary is the lead sentence and the reason joined by one space; text() puts the
        // detail on a line below it.
        EXPECT_EQ(text.summary, c.summary);
        EXPECT_EQ(text.detail, "Details: field: reason");
        EXPECT_EQ(text.text(), std::string(c.summary) + "\nDetails: field: reason");
    }
}

TEST(FileErrorText, MissingWordsLeaveThePathAndTheDetail) {
    // Without any words, the summary is only the path and the detail only the reason, with no
    // Details prefix and no separator for the empty field.
    const auto text = DescribeFileError(IniFile{}, FileAction::Open, "/a/b.png", MakeError(ErrorKind::CutShort, "", "file is empty"));
    EXPECT_EQ(text.text(), "/a/b.png\nfile is empty");
    // An error with no field and no reason has no detail line, so text() is the summary alone,
    // without a trailing newline.
    EXPECT_EQ(DescribeFileError(kWords, FileAction::Open, "/x", MakeError(ErrorKind::NotFound, "", "")).text(),
              "</x> could not be opened. No such file.");
}

TEST(FileErrorText, RealDecoderErrorsInTheShippedLanguages) {
    // An empty PNG, as a user might pick it.
    const auto empty = gw::iconfile::DecodePicture({}, "empty.png");
    ASSERT_FALSE(empty.ok());
    // The English file quotes the path with typographic marks instead of kWords' angle brackets,
    // and the German file uses its own marks.
    EXPECT_EQ(DescribeFileError(Shipped("English"), FileAction::Open, "/home/u/empty.png", empty.error()).text(),
              "“/home/u/empty.png” could not be opened. This PNG file is empty or cut short.\n"
              "Details: PNG header: the PNG signature is missing");
    EXPECT_EQ(DescribeFileError(Shipped("German"), FileAction::Open, "/home/u/empty.png", empty.error()).summary,
              "„/home/u/empty.png“ konnte nicht geöffnet werden. Diese PNG-Datei ist leer oder unvollständig.");
    // A path that does not exist fails before any decoding and reads as not found.
    const auto missing = gw::iconfile::DecodePictureFile("/nonexistent/folder/x.ico");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(DescribeFileError(Shipped("German"), FileAction::Open, "/nonexistent/folder/x.ico", missing.error()).summary,
              "„/nonexistent/folder/x.ico“ konnte nicht geöffnet werden. Diese Datei oder dieser Ordner existiert nicht.");
}

TEST(FileErrorText, TheSystemsWordsComeFromTheLanguage) {
    const IniFile german = Shipped("German");
    struct Case {
        int errnoValue;
        const char* detail;  // what German says after "Einzelheiten: "
    };
    const Case cases[] = {
        {ENOENT, "Öffnen nicht möglich: Datei oder Verzeichnis nicht gefunden"},
        {EACCES, "Öffnen nicht möglich: Keine Berechtigung"},
        {EISDIR, "Öffnen nicht möglich: Ist ein Verzeichnis"},
        {ENOSPC, "Öffnen nicht möglich: Auf dem Gerät ist kein Speicherplatz mehr frei"},
        {EROFS, "Öffnen nicht möglich: Das Dateisystem ist nur lesbar"},
        {ENAMETOOLONG, "Öffnen nicht möglich: Der Dateiname ist zu lang"},
        {ELOOP, "Öffnen nicht möglich: Zu viele Ebenen symbolischer Verknüpfungen"},
        {EMFILE, "Öffnen nicht möglich: Zu viele offene Dateien"},
        {ENFILE, "Öffnen nicht möglich: Zu viele offene Dateien im System"},
        {EIO, "Öffnen nicht möglich: Ein-/Ausgabefehler"},
    };
    for (const Case& c : cases) {
        // SystemError keeps the step and the errno; the German file supplies both the wording of
        // the step and the errno's message in place of the system's text.
        const auto text = DescribeFileError(german, FileAction::Open, "/a/b.ico", gw::core::SystemError("cannot open", c.errnoValue));
        EXPECT_EQ(text.detail, std::string("Einzelheiten: ") + c.detail) << c.errnoValue;
    }
    // The system's text inside parentheses, as a folder that must be writable says it.
    auto inFolder = gw::core::MakeError(ErrorKind::NoPermission, "",
                                        std::string("cannot save in /a: the folder must be writable (") + std::strerror(EACCES) + ")");
    // German rewrites both the sentence and the system text inside the parentheses, while English,
    // next, keeps the reason word for word.
    EXPECT_EQ(DescribeFileError(german, FileAction::Save, "/a/b.ico", inFolder).detail,
              "Einzelheiten: Speichern in /a nicht möglich: Der Ordner muss beschreibbar sein (Keine Berechtigung)");
    EXPECT_EQ(DescribeFileError(Shipped("English"), FileAction::Save, "/a/b.ico", inFolder).detail,
              std::string("Details: cannot save in /a: the folder must be writable (") + std::strerror(EACCES) + ")");
    // Other steps that name a path: the path goes into the language's words.
    const struct {
        const char* step;
        const char* german;
    } pathSteps[] = {
        {"cannot create a file in /a: b", "Anlegen einer Datei in /a: b nicht möglich"},
        {"cannot set the permissions of /t/x.cur", "Setzen der Rechte von /t/x.cur nicht möglich"},
        {"cannot replace /t/x.cur", "Ersetzen von /t/x.cur nicht möglich"},
        {"cannot replace the file", "Ersetzen der Datei nicht möglich"},
    };
    for (const auto& c : pathSteps) {
        // EACCES under each step gives the German step phrase with the path kept, then the German
        // permission text.
        EXPECT_EQ(DescribeFileError(german, FileAction::Save, "/a/b.ico", gw::core::SystemError(c.step, EACCES)).detail,
                  std::string("Einzelheiten: ") + c.german + ": Keine Berechtigung")
            << c.step;
    }
    // An errno without a key, and a language without the key, keep the system's text.
    const std::string pipe = std::string("Schreiben nicht möglich: ") + std::strerror(EPIPE);
    // EPIPE has no German key, so its strerror text stays, while the step before it is still
    // translated.
    EXPECT_EQ(DescribeFileError(german, FileAction::Save, "/a/b.ico", gw::core::SystemError("cannot write", EPIPE)).detail,
              "Einzelheiten: " + pipe);
    // kWords has no words for steps or errno values, so the whole detail stays as the system wrote
    // it.
    EXPECT_EQ(DescribeFileError(kWords, FileAction::Open, "/a/b.ico", gw::core::SystemError("cannot open", ENOENT)).detail,
              std::string("Details: cannot open: ") + std::strerror(ENOENT));
    // A real missing file, in English and in German.
    const auto missing = gw::iconfile::DecodePictureFile("/nonexistent/folder/x.ico");
    ASSERT_FALSE(missing.ok());
    // English and German each word the same failure in their own texts: first the step, then the
    // not-found message.
    EXPECT_EQ(DescribeFileError(Shipped("English"), FileAction::Open, "/nonexistent/folder/x.ico", missing.error()).detail,
              "Details: cannot open: No such file or directory");
    EXPECT_EQ(DescribeFileError(german, FileAction::Open, "/nonexistent/folder/x.ico", missing.error()).detail,
              "Einzelheiten: Öffnen nicht möglich: Datei oder Verzeichnis nicht gefunden");
}
