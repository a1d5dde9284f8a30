#include "language/system_error_words.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "language/file_error_text.h"

namespace gw::language {

namespace {

struct SystemErrorKey {
    int value;
    const char* key;
};

// The errno values that opening, reading and saving a file report.
constexpr SystemErrorKey kSystemErrorKeys[] = {
    {ENOENT, "ENOENT"},   {ENOTDIR, "ENOTDIR"}, {EACCES, "EACCES"},           {EPERM, "EPERM"},
    {EROFS, "EROFS"},     {EISDIR, "EISDIR"},   {ENXIO, "ENXIO"},             {ENODEV, "ENODEV"},
    {ENOSPC, "ENOSPC"},   {EDQUOT, "EDQUOT"},   {EFBIG, "EFBIG"},             {ENAMETOOLONG, "ENAMETOOLONG"},
    {ELOOP, "ELOOP"},     {EMFILE, "EMFILE"},   {ENFILE, "ENFILE"},           {EIO, "EIO"},
    {EEXIST, "EEXIST"},   {EBUSY, "EBUSY"},     {ETXTBSY, "ETXTBSY"},         {EXDEV, "EXDEV"},
    {ENOMEM, "ENOMEM"},
};

struct StepKey {
    std::string_view words;
    const char* key;
};

// The steps a failed call names at the start of a detail ("cannot open: ...").
constexpr StepKey kStepKeys[] = {
    {"cannot open", "StepOpen"},
    {"cannot read", "StepRead"},
    {"cannot write", "StepWrite"},
    {"cannot replace the file", "StepReplace"},
    {"cannot set permissions", "StepPermissions"},
};

// Steps that name a path: "<start>PATH<end>...". The language's words are
// a pattern in which %1 stands for the path. The path ends at `end`, or,
// without one, at the last ": " (before the system's words).
struct PathStepKey {
    std::string_view start;
    std::string_view end;
    const char* key;
};

constexpr PathStepKey kPathStepKeys[] = {
    {"cannot save in ", ": the folder must be writable", "StepSaveIn"},
    {"cannot create a file in ", "", "StepCreateIn"},
    {"cannot set the permissions of ", "", "StepPermissionsOf"},
    {"cannot replace ", "", "StepReplacePath"},
};

// `detail` with a step that names a path in the language's words; false
// when it starts with none of them or the language has no words for it.
bool ReplacePathStep(const IniFile& language, std::string& detail) {
    for (const PathStepKey& step : kPathStepKeys) {
        if (detail.compare(0, step.start.size(), step.start) != 0) continue;
        const std::size_t pathEnd = step.end.empty() ? detail.rfind(": ") : detail.find(step.end, step.start.size());
        if (pathEnd == std::string::npos || pathEnd <= step.start.size()) return false;
        std::string words = language.value(kFileErrorsSection, step.key, "");
        const std::size_t slot = words.find("%1");
        if (slot == std::string::npos) return false;
        words.replace(slot, 2, detail.substr(step.start.size(), pathEnd - step.start.size()));
        detail.replace(0, pathEnd + step.end.size(), words);
        return true;
    }
    return false;
}

// `detail` with the step it starts with in the language's words.
std::string WithStepWordsOf(const IniFile& language, std::string detail) {
    for (const StepKey& step : kStepKeys) {
        if (detail.size() <= step.words.size() + 1 || detail.compare(0, step.words.size(), step.words) != 0 ||
            detail.compare(step.words.size(), 2, ": ") != 0) {
            continue;
        }
        const std::string words = language.value(kFileErrorsSection, step.key, "");
        if (!words.empty()) detail.replace(0, step.words.size(), words);
        return detail;
    }
    ReplacePathStep(language, detail);
    return detail;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string WithSystemWordsOf(const IniFile& language, std::string detail) {
    // The longest text that fits wins, so "Too many open files in system"
    // is not taken for "Too many open files".
    const SystemErrorKey* found = nullptr;
    std::size_t foundAt = 0;
    std::size_t foundLength = 0;
    for (const SystemErrorKey& entry : kSystemErrorKeys) {
        const std::string system = std::strerror(entry.value);
        if (system.size() <= foundLength) continue;
        const std::string_view text(detail);
        if (EndsWith(text, system)) {
            foundAt = detail.size() - system.size();
        } else if (EndsWith(text, system + ")")) {
            foundAt = detail.size() - system.size() - 1;
        } else {
            continue;
        }
        found = &entry;
        foundLength = system.size();
    }
    if (found != nullptr) {
        const std::string words = language.value(kFileErrorsSection, found->key, "");
        if (!words.empty()) detail.replace(foundAt, foundLength, words);
    }
    return WithStepWordsOf(language, std::move(detail));
}

}  // namespace gw::language
