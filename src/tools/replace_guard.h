#pragma once
// What Save must ask before it replaces a file that exists. Save writes to
// the current path without a file dialog, so nothing else stops it from
// replacing a file the user never chose: a name derived from another file
// (opening ptr.cur, pic.png or app.exe names the image ptr.ico, pic.ico or
// app.ico), or the document's own file when it holds more than one Save
// writes (more images, more bits per pixel).
#include <optional>
#include <string>
#include <string_view>

#include "iconfile/byte_io.h"

namespace gw::tools {

// What an icon, cursor or bitmap file holds, as far as a Save could lose it:
// its number of images and the most bits per pixel among them.
struct StoredImages {
    int count = 1;
    int bitsPerPixel = 0;
    bool operator==(const StoredImages&) const = default;
};

// Icons and cursors by their directory and the header of each image (a PNG
// image by its IHDR), bitmaps and PNG files by their header; nothing for any
// other content, or when even the directory cannot be read. No pixel is decoded.
std::optional<StoredImages> StoredImagesOf(iconfile::ByteSpan file);

// The questions for one document. The window calls forget() whenever the
// current path changes, then own() when the new path is the document's own.
class ReplaceGuard {
public:
    enum class Question {
        None,              // write
        ReplaceOtherFile,  // the file there is not the document's own
        WriteLess,         // the document's own file holds more than the Save writes
    };

    // Another document, or another current path: nothing is owned or agreed any more.
    void forget();
    // `path` is the document's own file: the file it was opened from, a name
    // chosen in Save As (whose dialog asked before replacing), or a file it
    // has been written to.
    void own(std::string path);
    // The user agreed to write less than the own file holds; asked once per document.
    void agreeToWriteLess() { writeLessAgreed_ = true; }

    // Before Save writes `path`: `stored` is what the file there holds
    // (nothing when that is unknown), `exists` whether there is a file at all,
    // `written` what the Save writes.
    Question questionFor(std::string_view path, bool exists, const std::optional<StoredImages>& stored,
                         StoredImages written) const;

private:
    std::string ownFile_;
    bool writeLessAgreed_ = false;
};

}  // namespace gw::tools
