#pragma once
// File names cross between Qt (QString, UTF-16) and the C++ libraries (the
// bytes the kernel stores). A name that is not valid UTF-8 would lose its
// odd bytes in a plain conversion, so the editor could neither open
// "lat\xe9.ico" nor save back to it. Each byte that is not part of a valid
// UTF-8 sequence becomes the lone surrogate U+DC00 + byte instead (the
// "surrogate escape" other runtimes use) and turns back into that byte, so
// every name survives the round trip exactly. Valid UTF-8 never produces a
// lone surrogate, so ordinary names are unchanged.
#include <QString>
#include <QUrl>
#include <filesystem>
#include <string>
#include <string_view>

namespace gw::platform {

QString PathFromBytes(std::string_view bytes);
std::string BytesFromPath(const QString& path);

inline std::filesystem::path FsPath(const QString& path) { return std::filesystem::path(BytesFromPath(path)); }
inline QString PathFromFs(const std::filesystem::path& path) { return PathFromBytes(path.native()); }

// True when `bytes` is valid UTF-8 (and so needs no escapes).
bool IsValidUtf8(std::string_view bytes);

// A name for showing (titles, menus, messages): each escaped byte becomes
// U+FFFD, which every font and window system can show. Never for file access.
QString DisplayPath(const QString& path);

// The local file a dropped or handed URL names, from its percent-encoded
// bytes (QUrl::toLocalFile would lose bytes that are not UTF-8); empty for
// anything but a local file.
QString LocalFileOf(const QUrl& url);

// A name as Qt's own file dialogs give it back: Qt decodes names that are not
// UTF-8 with U+FFFD in place of the odd bytes, which names no file. Each such
// component is matched against its folder's entries as Qt would show them,
// and a single match gives its stored bytes back. Other names are unchanged.
QString PathFromQtName(const QString& qtName);

// A folder Qt's file dialogs can start in: `path` itself when its name is
// UTF-8, else its nearest ancestor whose name is.
QString QtFolderFor(const QString& path);

}  // namespace gw::platform
