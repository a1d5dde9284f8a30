#pragma once
// The program's persistent preferences: every key with its section and the
// value a missing key reads as. Values are strings; folders are absolute
// paths ending in '/', filter indexes are decimal numbers as the file dialog
// numbers its filters.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace gw::settings {

inline constexpr std::string_view kComDiaSection = "ComDiaSettings";
inline constexpr std::string_view kRecentFilesSection = "RecentFiles";

struct SettingDef {
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;  // what a missing key reads as
};

// Current language name; the language file is Languages/<name>.ini.
inline constexpr SettingDef kLang{kComDiaSection, "Lang", "English"};
// File > Open: folder of the file last opened, and the filter last used.
inline constexpr SettingDef kOpenDir{kComDiaSection, "cdOpenDirSetting", ""};
inline constexpr SettingDef kOpenIndex{kComDiaSection, "cdOpenIndexSetting", ""};
// File > Extract: folder of the file last used for extraction, and its filter.
inline constexpr SettingDef kExtractDir{kComDiaSection, "cdExtractDirSetting", ""};
inline constexpr SettingDef kExtractIndex{kComDiaSection, "cdExtractIndexSetting", ""};
// File > Save As: folder of the file last saved, and its filter.
inline constexpr SettingDef kSaveAsDir{kComDiaSection, "cdSaveAsDirSetting", ""};
inline constexpr SettingDef kSaveAsIndex{kComDiaSection, "cdSaveAsIndexSetting", ""};
// Animated-cursor writer: folder of the animated cursor last written (no filter).
inline constexpr SettingDef kAniDir{kComDiaSection, "cdAniDirSetting", ""};
// Animated-cursor window: folder shown in its folder list, read on load and
// written when the user releases the mouse on that list.
inline constexpr SettingDef kAniFolderListDir{kComDiaSection, "drDirSetting", ""};
// Animated-cursor window: drive (mount) shown in its drive list; a value that
// names no mount is ignored by the reader.
inline constexpr SettingDef kAniDrive{kComDiaSection, "drvDriveSetting", ""};
// Animated-cursor viewer: folder of the animated cursor last viewed, and its filter.
inline constexpr SettingDef kViewAniDir{kComDiaSection, "cdViewAniDirSetting", ""};
inline constexpr SettingDef kViewAniIndex{kComDiaSection, "cdViewAniIndexSetting", ""};
// The grid and the actual-size view show the transparent colour of a 1- to
// 24-bit image as the checkerboard ("1") rather than as its colour.
inline constexpr SettingDef kKeyAsChecker{kComDiaSection, "KeyAsChecker", ""};

// Every preference of section kComDiaSection; the recent files are in recent_files.h.
inline constexpr std::array kAllSettings{
    kLang,        kOpenDir, kOpenIndex,        kExtractDir, kExtractIndex, kSaveAsDir,
    kSaveAsIndex, kAniDir,  kAniFolderListDir, kAniDrive,   kViewAniDir,   kViewAniIndex, kKeyAsChecker,
};

// File dialogs that remember a folder and a filter index as a pair.
enum class FileDialog { Open, Extract, SaveAs, ViewAni };

struct DialogStart {
    std::string folder;
    int filterIndex = 0;
};

// The folder part of a path: everything up to and including its last '/';
// empty when the path holds none.
std::string FolderOf(std::string_view path);

class Settings {
public:
    explicit Settings(SettingsStore& store) : store_(store) {}

    // The stored value, or the default when the key is missing.
    std::string read(const SettingDef& def) const;
    void write(const SettingDef& def, std::string_view value);

    std::string language() const { return read(kLang); }
    void setLanguage(std::string_view name) { write(kLang, name); }

    // Where a dialog starts: both the folder and a valid filter index must be
    // stored, otherwise nullopt and the dialog opens with its own defaults.
    std::optional<DialogStart> dialogStart(FileDialog dialog) const;
    // After the user confirmed chosenPath with the filter filterIndex selected.
    void rememberDialog(FileDialog dialog, std::string_view chosenPath, int filterIndex);

    // Animated-cursor writer: empty when none is remembered.
    std::string aniWriterFolder() const { return read(kAniDir); }
    void rememberAniWriterFolder(std::string_view chosenPath) { write(kAniDir, FolderOf(chosenPath)); }

    std::string aniFolderListDir() const { return read(kAniFolderListDir); }
    void setAniFolderListDir(std::string_view folder) { write(kAniFolderListDir, folder); }
    std::string aniDrive() const { return read(kAniDrive); }
    bool keyAsChecker() const { return read(kKeyAsChecker) == "1"; }
    void setKeyAsChecker(bool on) { write(kKeyAsChecker, on ? "1" : "0"); }
    void setAniDrive(std::string_view drive) { write(kAniDrive, drive); }

private:
    SettingsStore& store_;
};

}  // namespace gw::settings
