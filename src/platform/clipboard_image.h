#pragma once
// The desktop clipboard as the selection's picture clipboard.
//
// Copy offers the picture twice: as PNG with real transparency (pixels of the
// transparent colour fully transparent, every other pixel with its own alpha:
// opaque in a 1- to 24-bit image) and as an opaque image for programs that
// take only that (the transparent colour then shows as itself). Paste takes,
// in this order: PNG, any other image the desktop offers, or a picture file
// copied in a file manager (text/uri-list, or GNOME's copied-files list).
// Into a 1- to 24-bit image (an opaque transparent colour) alpha below 128
// becomes the transparent colour and 128 and above keeps the pixel's own
// colour unblended, as when a PNG file is opened; into an image with alpha (a
// transparent value that carries transparency) every pixel keeps its alpha,
// wholly transparent ones taking the transparent value. Sizes are checked
// against the decoders' limits before our copy of the pixels is made.
#include <QString>
#include <optional>

#include "core/color.h"
#include "core/image.h"
#include "iconfile/limits.h"
#include "tools/picture_clipboard.h"

class QClipboard;
class QMimeData;

namespace gw::platform {

// The two forms Copy offers; the caller owns the result.
QMimeData* PictureMimeData(const core::Image& picture, core::Color transparent);

// The picture `data` holds, its transparent pixels in `transparent`. When
// given, `tooLarge` tells whether a picture was refused for its size.
std::optional<core::Image> PictureFromMimeData(const QMimeData& data, core::Color transparent,
                                               const iconfile::DecodeLimits& limits = {}, bool* tooLarge = nullptr);
// Whether `data` holds something PictureFromMimeData may read (a picture
// file is judged by its name only).
bool MimeDataHasPicture(const QMimeData& data);

class DesktopClipboard : public tools::PictureClipboard {
public:
    // The application's clipboard when null.
    explicit DesktopClipboard(QClipboard* clipboard = nullptr);

    bool hasPicture() const override;
    std::optional<core::Image> picture(core::Color transparent) const override;
    // False when the clipboard did not take the picture (another program
    // holds it); the clipboard is then left to that program.
    bool setPicture(const core::Image& picture, core::Color transparent) override;
    bool clear() override;
    // Whether the last picture() found a picture and refused it for its size.
    bool lastPictureTooLarge() const;

private:
    QClipboard* clipboard_;
    mutable bool lastTooLarge_ = false;
};

}  // namespace gw::platform
