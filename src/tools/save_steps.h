#pragma once
// The steps of Save and Save As that need no dialog: which format a name
// stands for, the name a Save As offers and the path it writes to.
#include <optional>
#include <string>
#include <string_view>

#include "iconfile/picture.h"

namespace gw::tools {

enum class SaveFormat { Icon, Bitmap, Cursor, Png };

// Save: the format of the current file by the last three letters of its path
// ("ico", "bmp", "cur", "png", any case); nothing for any other name, which
// Save As then asks for.
std::optional<SaveFormat> SaveFormatOf(std::string_view path);

// Save As: the path to write and its format. A chosen name ending in .ico,
// .bmp, .cur or .png (any case) is written as that format under that name;
// any other name gets the extension of the filter chosen in the file dialog
// (1 icons, 2 bitmaps, 3 cursors, 4 PNG pictures; any other index counts as
// the nearest of these) and is written in its format. `filterIndex` is the
// filter as chosen.
struct SaveTarget {
    std::string path;
    SaveFormat format = SaveFormat::Icon;
    int filterIndex = 1;
    bool operator==(const SaveTarget&) const = default;
};
SaveTarget SaveAsTarget(std::string_view chosenPath, int filterIndex);

// The depth at which a picture read from an icon or cursor file (one with a
// directory entry) is stored: its bits per pixel, or the next icon depth
// above them (2 bits as 4, 16 as 24) so nothing is lost; 0 for any other
// picture, which no icon file holds yet.
int StoredIconDepth(const iconfile::Picture& picture);

// The depth Save writes an icon or cursor at: the stored depth of the file
// (core::Document::storedDepth) when there is one, else the depth last
// chosen in Save As, which is for new images.
int IconSaveDepth(int storedDepth, int chosenDepth);

// Whether Save As at `writtenDepth` loses colours of an image whose icon
// file stores it at `storedDepth` (0: no such file): fewer bits than stored,
// where 24 hold all an opened 32-bit image keeps (its transparency is a mask,
// which every depth writes).
bool WriteLosesColours(int storedDepth, int writtenDepth);

// The name Save As offers: the file-name part of the current path, or of
// `untitled` for an image never saved (empty current path).
std::string SuggestedSaveName(std::string_view currentPath, std::string_view untitled);

}  // namespace gw::tools
