#include "language/file_error_text.h"

#include "iconfile/decode.h"
#include "iconfile/picture.h"
#include "language/language_pack.h"
#include "language/system_error_words.h"

namespace gw::language {

namespace {

using iconfile::ErrorKind;

bool Reading(FileAction action) { return action == FileAction::Open; }

// The sentence naming the file and what could not be done with it.
const char* ActionKey(FileAction action) {
    switch (action) {
        case FileAction::Open: return "CannotOpen";
        case FileAction::Save: return "CannotSave";
        case FileAction::TemporaryIcon: return "CannotUseTemporaryIcon";
    }
    return "CannotOpen";
}

// The sentence saying what is wrong. Content kinds name the file's type when
// it is known ("This PNG file ..."), else use the key ending in "Unknown".
struct Reason {
    const char* key;
    bool namesType;
};

Reason ReasonFor(FileAction action, ErrorKind kind) {
    switch (kind) {
        case ErrorKind::NotFound: return {"NotFound", false};
        case ErrorKind::NoPermission: return {Reading(action) ? "NoReadPermission" : "NoWritePermission", false};
        case ErrorKind::NotAFile: return {"NotAFile", false};
        case ErrorKind::NoSpace: return {"NoSpace", false};
        case ErrorKind::TooLarge: return {"TooLarge", false};
        case ErrorKind::SystemFailure: return {Reading(action) ? "ReadFailed" : "WriteFailed", false};
        default: break;
    }
    // What a file's content can be blamed for arises only when reading it
    // back; while writing it says that the write went wrong.
    if (action == FileAction::Save) return {"WriteFailed", false};
    switch (kind) {
        case ErrorKind::CutShort: return {"CutShort", true};
        case ErrorKind::NotAPicture: return {"NotAPicture", false};
        case ErrorKind::Unsupported: return {"Unsupported", true};
        default: return {"Damaged", true};
    }
}

std::string FileTypeOf(const iconfile::Error& error, std::string_view path) {
    if (!error.fileType.empty()) return error.fileType;
    if (const auto format = iconfile::FormatFromName(path)) return std::string(iconfile::FileTypeName(*format));
    return {};
}

std::string Text(const IniFile& language, const std::string& key) {
    return language.value(kFileErrorsSection, key, "");
}

void AppendSentence(std::string& to, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!to.empty()) to += ' ';
    to += sentence;
}

}  // namespace

std::string FileErrorText::text() const { return detail.empty() ? summary : summary + "\n" + detail; }

FileErrorText DescribeFileError(const IniFile& language, FileAction action, std::string_view path,
                                const iconfile::Error& error) {
    FileErrorText out;
    const std::string what = Text(language, ActionKey(action));
    out.summary = what.empty() ? std::string(path) : FillIn(what, {path});

    const Reason reason = ReasonFor(action, error.kind);
    const std::string type = reason.namesType ? FileTypeOf(error, path) : std::string();
    if (reason.namesType && type.empty()) {
        AppendSentence(out.summary, Text(language, std::string(reason.key) + "Unknown"));
    } else {
        AppendSentence(out.summary, FillIn(Text(language, reason.key), {type}));
    }

    // The system's own words in the detail are the language's too.
    const std::string detail = WithSystemWordsOf(language, error.message());
    if (!detail.empty()) {
        const std::string pattern = Text(language, "Detail");
        out.detail = pattern.empty() ? detail : FillIn(pattern, {detail});
    }
    return out;
}

}  // namespace gw::language
