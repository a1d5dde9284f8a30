/*
 * Maps file names to save formats and works out where Save As writes, and picks the bit depth an
 * icon or cursor is saved at. SaveFormatOf looks only at the last three characters of the whole
 * path. SaveAsTarget looks at the text after the last dot of the file-name part. Both read one
 * shared pair of tables, whose slots follow the Save As filters, so a one-based filter index
 * selects a slot. The depth helpers share no state: StoredIconDepth gives the depth that
 * IconSaveDepth prefers and that WriteLosesColours compares against.
 */
#include "tools/save_steps.h"

#include <algorithm>
#include <array>

#include "core/command_line.h"

namespace gw::tools {

namespace {

// Only ASCII letters change; every other byte, including each byte of a UTF-8 character, is kept
// as it is.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The extension of the file-name part, without its dot, in lower case; empty
// when the name has no dot.
std::string Suffix(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Only '/' counts as a separator, so in "dir.x/name" the dot in the folder is ignored and the
    // suffix is empty.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // "Pic.PNG" gives "png"; "name." gives an empty suffix, as a name with no dot does.
    return dot == std::string_view::npos ? std::string() : LowerAscii(name.substr(dot + 1));
}

// In the order of the Save As filters.
constexpr std::array<std::string_view, 4> kExtensions = {"ico", "bmp", "cur", "png"};
// kFormats[i] belongs to kExtensions[i], so the two tables must keep the same order and length.
constexpr std::array<SaveFormat, 4> kFormats = {SaveFormat::Icon, SaveFormat::Bitmap, SaveFormat::Cursor,
                                                SaveFormat::Png};

}  // namespace

std::optional<SaveFormat> SaveFormatOf(std::string_view path) {
    // No dot is needed: "mybmp" counts as Bitmap, while "ab" is too short to match anything.
    if (path.size() < 3) return std::nullopt;
    const std::string last = LowerAscii(path.substr(path.size() - 3));
    for (std::size_t i = 0; i < kExtensions.size(); ++i)
        if (last == kExtensions[i]) return kFormats[i];
    return std::nullopt;
}

SaveTarget SaveAsTarget(std::string_view chosenPath, int filterIndex) {
    // Out-of-range filters take the nearest one: 0 becomes 1 (Icon) and 7 becomes 4 (Png); the
    // clamped index is what gets returned.
    const int index = std::clamp(filterIndex, 1, static_cast<int>(kExtensions.size()));
    const auto slot = static_cast<std::size_t>(index - 1);
    std::string path(chosenPath);
    const auto known = std::find(kExtensions.begin(), kExtensions.end(), Suffix(path));
    if (known != kExtensions.end()) {
        // A typed extension says what the user wants, whatever filter was left selected.
        return SaveTarget{path, kFormats[static_cast<std::size_t>(known - kExtensions.begin())], index};
    }
    // An unknown or missing suffix is kept and the filter's extension is added: "face" with filter
    // 2 becomes "face.bmp", and "face.txt" with filter 4 becomes "face.txt.png".
    path += "." + std::string(kExtensions[slot]);
    return SaveTarget{path, kFormats[slot], index};
}

int StoredIconDepth(const iconfile::Picture& picture) {
    if (!picture.entry || picture.bitCount < 1) return 0;
    // Bit counts round up to the next icon depth: 2 gives 4, 16 gives 24, and anything above 24
    // falls through to 32.
    for (const int depth : {1, 4, 8, 24})
        if (picture.bitCount <= depth) return depth;
    return 32;
}

// A stored depth of 0 means no icon file holds the image, so the depth chosen in Save As is used.
int IconSaveDepth(int storedDepth, int chosenDepth) { return storedDepth != 0 ? storedDepth : chosenDepth; }

bool WriteLosesColours(int storedDepth, int writtenDepth) {
    constexpr int kMostWithoutAlpha = 24;
    // With a stored depth of 32, writing at 24 gives min(32, 24) = 24, and 24 < 24 is false, so no
    // colours are lost; writing at 8 loses colours. With no stored depth (0), the result is never
    // a loss.
    return storedDepth != 0 && writtenDepth < std::min(storedDepth, kMostWithoutAlpha);
}

std::string SuggestedSaveName(std::string_view currentPath, std::string_view untitled) {
    // An empty current path marks an image never saved, so the untitled name is offered.
    return core::FileNameOf(currentPath.empty() ? untitled : currentPath);
}

}  // namespace gw::tools
