#include "platform/file_icon.h"

namespace gw::platform {

// TODO(ani): return the first frame of the animated cursor, read with the
// .ani reader of src/anicursor and fitted to side x side (peicon::ScaleToSize)
// once that reader is merged. Until then an animated cursor shows the icon
// of its MIME type.
std::optional<iconfile::Picture> AnimatedCursorFirstFrame(const QString& path, int side) {
    (void)path;
    (void)side;
    return std::nullopt;
}

}  // namespace gw::platform
