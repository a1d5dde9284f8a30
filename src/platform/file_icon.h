#pragma once
// The icon the desktop shows for a file, as the editor takes it: side x side
// pixels (32 for Extract) with a mask; a pixel whose alpha is below 128 is
// transparent, any other keeps its colour unblended.
//
// Where it comes from, in this order:
//   1. Windows programs and libraries (any file that is a PE32 or PE32+ file,
//      whatever its name): the first icon group, its best image for the size.
//   2. Animated cursors (.ani): the first frame (see AnimatedCursorFirstFrame).
//   3. Desktop entries (.desktop): the icon their Icon key names, from the
//      icon theme, or read directly when it is an absolute path.
//   4. Any file: the icon theme's icon for its MIME type, else the generic
//      icon of its media type ("text-x-generic", ...).
//   5. Nothing found: a blank picture, every pixel transparent.
// A source that fails (a damaged program, a missing theme icon) passes on to
// the next one. The icon theme is the user's; when the desktop names none
// (no theme, or only the bare "hicolor"), an installed Adwaita is used as
// GTK does.
#include <QString>
#include <optional>

#include "iconfile/picture.h"

namespace gw::platform {

constexpr int kExtractIconSide = 32;

enum class FileIconSource { Program, AnimatedCursor, DesktopEntry, MimeType, GenericMimeType, Blank };

struct FileIcon {
    iconfile::Picture picture;  // side x side, format Png
    FileIconSource source = FileIconSource::Blank;
};

FileIcon DisplayIconOf(const QString& path, int side = kExtractIconSide);

// Steps 1 and 2 alone: the icon a program or an animated cursor holds, read
// from the file itself (a program may be hundreds of megabytes). It touches
// neither the icon theme nor pixmaps, so it may run off the GUI thread.
std::optional<FileIcon> IconInFile(const QString& path, int side = kExtractIconSide);
// Steps 3 to 5 alone: the desktop's icon for the file. GUI thread only.
FileIcon DesktopIconOf(const QString& path, int side = kExtractIconSide);

// The first frame of an animated cursor at side x side, or nothing when the
// file is not one or cannot be read.
std::optional<iconfile::Picture> AnimatedCursorFirstFrame(const QString& path, int side);

}  // namespace gw::platform
