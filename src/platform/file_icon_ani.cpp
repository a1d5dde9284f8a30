/*
 * Reads an animated cursor whole and returns the frame that its first step names, scaled to side x
 * side only when its size differs.
 */
#include "anicursor/ani_reader.h"
#include "core/file_read.h"
#include "peicon/best_fit.h"
#include "platform/file_icon.h"
#include "platform/native_path.h"

namespace gw::platform {

// The frame the animation starts with (the first step's), fitted to side x side.
std::optional<iconfile::Picture> AnimatedCursorFirstFrame(const QString& path, int side) {
    const auto bytes = core::ReadWholeFile(BytesFromPath(path));
    if (!bytes || !anicursor::LooksLikeAni(bytes.value())) return std::nullopt;
    const auto ani = anicursor::ReadAni(bytes.value());
    if (!ani || ani->frames.empty()) return std::nullopt;
    // With no steps, frame 0 is used; a first step naming frame 5 when there are only 3 frames
    // yields nothing.
    const std::uint32_t first = ani->steps.empty() ? 0 : ani->steps.front().frame;
    if (first >= ani->frames.size()) return std::nullopt;
    const iconfile::Picture& frame = ani->frames[first].picture;
    if (frame.width() == side && frame.height() == side) return frame;
    return peicon::ScaleToSize(frame, side, side);
}

}  // namespace gw::platform
