/*
 * Builds an animated cursor file from cursor files on disk. Each frame file is read whole and
 * decoded with DecodeIcon only to prove it readable, then its bytes go unchanged to BuildAniFile,
 * and the result is written with WriteFileAtomically. One pixel budget, maxTotalPixels, is shared
 * by the frames in order, and each decode is limited to what is left.
 */
#include "anicursor/ani_file_writer.h"

#include <string>
#include <vector>

#include "anicursor/ani_layout.h"
#include "core/atomic_replace.h"
#include "core/file_read.h"
#include "iconfile/decode.h"

namespace gw::anicursor {

iconfile::Status WriteAniFile(const std::filesystem::path& target, std::span<const std::filesystem::path> frameFiles,
                              std::uint32_t displayRate, const AniLimits& limits) {
    using iconfile::MakeError;
    // Checked before any file is read, so a too-long list fails without touching the disk.
    if (frameFiles.size() > limits.maxFrames) {
        return MakeError(target.string(), std::to_string(frameFiles.size()) + " frames are more than an animated cursor "
                                              "of this program holds (at most " + std::to_string(limits.maxFrames) + ")");
    }
    std::vector<iconfile::Bytes> frames;
    frames.reserve(frameFiles.size());
    std::uint64_t pixelsLeft = limits.maxTotalPixels;
    for (const std::filesystem::path& file : frameFiles) {
        iconfile::Result<iconfile::Bytes> bytes = core::ReadWholeFile(file);
        if (!bytes) return MakeError(file.string(), bytes.error().message());
        iconfile::DecodeLimits frameLimits = limits.frame;
        // E.g. a budget of 10000 after a first frame of 64 by 64 leaves 5904 pixels for the next.
        frameLimits.maxPixels = std::min(frameLimits.maxPixels, pixelsLeft);
        iconfile::Result<iconfile::Picture> picture = iconfile::DecodeIcon(bytes.value(), frameLimits);
        if (!picture) return MakeError(file.string(), "not a cursor this program reads: " + picture.error().message());
        pixelsLeft -= static_cast<std::uint64_t>(picture->width()) * static_cast<std::uint64_t>(picture->height());
        // The stored frame is the file's bytes as read, not the decoded picture.
        frames.push_back(std::move(bytes).value());
    }
    const std::vector<iconfile::ByteSpan> spans(frames.begin(), frames.end());
    iconfile::Result<iconfile::Bytes> file = BuildAniFile(spans, displayRate);
    if (!file) return MakeError(target.string(), file.error().message());
    // Reached only after every frame decoded and the whole file was built.
    if (iconfile::Status s = core::WriteFileAtomically(target, file.value()); !s) {
        return MakeError(target.string(), s.error().message());
    }
    return {};
}

}  // namespace gw::anicursor
