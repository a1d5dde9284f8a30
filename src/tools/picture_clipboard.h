#pragma once
// The system clipboard as the selection sees it: one picture at a time.
// The desktop adapter lives in platform/clipboard_image.h; tests use their own.
#include <optional>

#include "core/color.h"
#include "core/image.h"

namespace gw::tools {

class PictureClipboard {
public:
    virtual ~PictureClipboard() = default;

    // The clipboard holds something Paste can take.
    virtual bool hasPicture() const = 0;
    // The picture on the clipboard, its transparent pixels in `transparent`;
    // nothing when there is none (or it cannot be read).
    virtual std::optional<core::Image> picture(core::Color transparent) const = 0;
    // Replaces the clipboard's content by `picture`, whose pixels of
    // `transparent` are offered as transparent. All or nothing: false (and the
    // clipboard as it was) when the clipboard could not be written.
    virtual bool setPicture(const core::Image& picture, core::Color transparent) = 0;
    // Empties the clipboard; false when it could not be emptied.
    virtual bool clear() = 0;
};

}  // namespace gw::tools
