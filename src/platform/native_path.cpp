/*
 * Converts file names between stored bytes and QString with the surrogate escape. SequenceLength
 * decides at each byte whether a strict UTF-8 sequence starts there. PathFromBytes decodes such
 * sequences and escapes every other byte, and BytesFromPath reverses this. DisplayPath hides
 * escapes for showing. LocalFileOf takes the bytes of a URL. PathFromQtName recovers the stored
 * bytes behind names Qt decoded with U+FFFD by reading folders. QtFolderFor walks up to a folder
 * with no escapes.
 */
#include "platform/native_path.h"

#include <dirent.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>

#include "core/utf8.h"

namespace gw::platform {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool InRange(unsigned char byte, unsigned lo, unsigned hi) { return byte >= lo && byte <= hi; }

// Length of the valid UTF-8 sequence starting at `at`, or 0 when the byte
// there does not start one.
std::size_t SequenceLength(std::string_view s, std::size_t at) {
    // Reads relative to `at`; each length check below comes before any byte beyond the first is
    // read.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const std::size_t left = s.size() - at;
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) return 1;
    // Leads start at 0xC2 because 0xC0 and 0xC1 could only spell code points below 0x80 (overlong
    // forms).
    if (InRange(b0, 0xC2, 0xDF)) return left >= 2 && InRange(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (InRange(b0, 0xE0, 0xEF)) {
        if (left < 3) return 0;
        // The second-byte bounds refuse overlong forms after 0xE0 and the surrogates U+D800 to
        // U+DFFF after 0xED. So ED A0 80 gets length 0 and each of its bytes is escaped, which
        // keeps escapes from colliding with decoded text.
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
        return InRange(byte(1), lo, hi) && InRange(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (InRange(b0, 0xF0, 0xF4)) {
        if (left < 4) return 0;
        // After 0xF0 the floor 0x90 refuses overlong forms; after 0xF4 the ceiling 0x8F keeps the
        // code point at or below U+10FFFF.
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return InRange(byte(1), lo, hi) && InRange(byte(2), 0x80, 0xBF) && InRange(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = SequenceLength(bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

QString PathFromBytes(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = SequenceLength(bytes, i);
        if (n == 0) {
            // Only bytes 0x80 to 0xFF reach here, since ASCII always has length 1. For example, in
            // "lat\xe9.ico" the 0xE9 is followed by '.', so it becomes U+DCE9.
            out += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            out += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(n));
            i += n;
        }
    }
    return out;
}

std::string BytesFromPath(const QString& path) {
    std::string out;
    out.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // A correctly paired surrogate is one code point above U+FFFF; testing this first keeps a
        // valid high surrogate from being treated as stray.
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && QChar::isLowSurrogate(path[i + 1].unicode())) {
            gw::core::AppendUtf8(out, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            out += static_cast<char>(unit - kEscapeBase);
        } else if (QChar::isSurrogate(unit)) {
            gw::core::AppendUtf8(out, 0xFFFD);  // a stray surrogate no name of ours produced
        } else {
            gw::core::AppendUtf8(out, unit);
        }
    }
    return out;
}

namespace {

bool IsEscape(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

// The stored name in folder `folderBytes` that Qt shows as `shown`, when
// exactly one does.
std::optional<std::string> StoredNameShownAs(const std::string& folderBytes, const QString& shown) {
    // An empty folder means the root, because PathFromQtName starts `resolved` empty before the
    // first component.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folderBytes.empty() ? "/" : folderBytes.c_str()), ::closedir);
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        // Compares each entry as Qt would decode it, so an entry with odd bytes shows U+FFFD just
        // as `shown` does.
        if (QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))) != shown) continue;
        if (found) return std::nullopt;  // two names look alike: neither is taken
        found = name;
    }
    return found;
}

}  // namespace

QString DisplayPath(const QString& path) {
    QString shown = path;
    for (QChar& c : shown)
        if (IsEscape(c.unicode())) c = QChar(QChar::ReplacementCharacter);
    return shown;
}

QString LocalFileOf(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return PathFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString PathFromQtName(const QString& qtName) {
    // Only absolute names containing U+FFFD are worked on; a relative one is returned as it
    // stands.
    if (!qtName.contains(QChar(QChar::ReplacementCharacter)) || !qtName.startsWith(QLatin1Char('/'))) return qtName;
    std::string resolved;
    const QStringList parts = qtName.split(QLatin1Char('/'));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        std::optional<std::string> stored;
        if (part.contains(QChar(QChar::ReplacementCharacter))) stored = StoredNameShownAs(resolved, part);
        resolved += '/';
        resolved += stored ? *stored : BytesFromPath(part);
    }
    return PathFromBytes(resolved);
}

QString QtFolderFor(const QString& path) {
    QString folder = path;
    while (std::any_of(folder.begin(), folder.end(), [](QChar c) { return IsEscape(c.unicode()); })) {
        const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
        folder = slash > 0 ? folder.left(slash) : QString();
    }
    return folder;
}

}  // namespace gw::platform
