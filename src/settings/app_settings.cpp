/*
 * Reads and writes the preferences declared in the header through the SettingsStore, and a key the
 * store lacks reads as its SettingDef's default. KeysOf maps each of the four file dialogs to its
 * folder key and its index key. dialogStart and rememberDialog both go through KeysOf, so what one
 * writes is what the other reads.
 */
#include "settings/app_settings.h"

#include "core/parse_int.h"

namespace gw::settings {
namespace {

struct DialogKeys {
    const SettingDef& dir;
    const SettingDef& index;
};

DialogKeys KeysOf(FileDialog dialog) {
    switch (dialog) {
    case FileDialog::Open: return {kOpenDir, kOpenIndex};
    case FileDialog::Extract: return {kExtractDir, kExtractIndex};
    case FileDialog::SaveAs: return {kSaveAsDir, kSaveAsIndex};
    case FileDialog::ViewAni: return {kViewAniDir, kViewAniIndex};
    }
    // Reached only for a FileDialog value outside the four named ones; such a value uses the Open
    // keys.
    return {kOpenDir, kOpenIndex};
}

// A stored filter index is trusted only when it is a plain non-negative
// decimal number; anything else (a hand-edited settings file) counts as unset.
std::optional<int> ParseIndex(std::string_view text) {
    const std::optional<int> value = core::ParseInt<int>(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

}  // namespace

// Only '/' counts as a separator: "/home/a/x.ico" gives "/home/a/", and "x.ico" gives "".
std::string FolderOf(std::string_view path) {
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    return std::string(path.substr(0, slash + 1));
}

std::string Settings::read(const SettingDef& def) const {
    if (auto v = store_.get(def.section, def.key)) return *v;
    return std::string(def.defaultValue);
}

void Settings::write(const SettingDef& def, std::string_view value) {
    store_.set(def.section, def.key, value);
}

std::optional<DialogStart> Settings::dialogStart(FileDialog dialog) const {
    DialogKeys keys = KeysOf(dialog);
    std::string folder = read(keys.dir);
    std::optional<int> index = ParseIndex(read(keys.index));
    // Both defaults are empty, so a dialog that has never been confirmed has no stored folder and
    // gets nullopt.
    if (folder.empty() || !index) return std::nullopt;
    return DialogStart{std::move(folder), *index};
}

void Settings::rememberDialog(FileDialog dialog, std::string_view chosenPath, int filterIndex) {
    DialogKeys keys = KeysOf(dialog);
    // Only the folder of the chosen file is kept, with its trailing '/'; the index is stored as
    // decimal text for ParseIndex to read back.
    write(keys.dir, FolderOf(chosenPath));
    write(keys.index, std::to_string(filterIndex));
}

}  // namespace gw::settings
