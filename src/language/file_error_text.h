#pragma once
// What a user is told when a file cannot be opened or saved: which file, and
// what is wrong with it in plain words of the current language (section
// [FileErrors] of the language files), followed by the decoder's or the
// system's own detail for those who want it. Free of Qt, so any window and
// any test can use it; platform/file_error_box.h shows it in a warning box.
//
//   const auto text = DescribeFileError(languageFile, FileAction::Open, path, picture.error());
//   text.summary  "/home/a/b.png could not be opened. This PNG file is empty or cut short."
//   text.detail   "Details: PNG header: end of stream"
//   text.text()   both, on two lines
#include <string>
#include <string_view>

#include "iconfile/result.h"
#include "language/ini_file.h"

namespace gw::language {

// The language-file section of the words used here.
inline constexpr std::string_view kFileErrorsSection = "FileErrors";

enum class FileAction {
    Open,           // reading a file the user chose (open, drop, recent file, command line)
    Save,           // writing the user's file (Save, Save As, the cursor's hot-spot clicks)
    TemporaryIcon,  // writing or reading the temporary icon a cursor is made from
};

struct FileErrorText {
    std::string summary;  // what happened to which file, then what is wrong
    std::string detail;   // the technical message; empty when the error has none
    // The summary, and the detail on a line of its own.
    std::string text() const;
};

// The words for `error`, which arose while doing `action` with the file
// `path` (shown as given). The file's type comes from the error, else from the
// path's extension. A key missing from `language` leaves its sentence out; the
// path and the detail are always there.
FileErrorText DescribeFileError(const IniFile& language, FileAction action, std::string_view path,
                                const iconfile::Error& error);

}  // namespace gw::language
