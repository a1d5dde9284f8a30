/*
 * Converts an Xcursor file into Windows cursor bytes and finds a theme's cursor file for a role.
 * The conversion groups images by nominal size and drops sizes too large for a Windows cursor. It
 * then writes one multi-size cursor per step and wraps several steps in an animated cursor at one
 * averaged rate. The theme lookup walks the role's names with lstat and follows links by hand, so
 * that each hop can be checked to stay in the cursors folder.
 */
#include "anicursor/windows_pointer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "anicursor/ani_layout.h"
#include "anicursor/interval.h"
#include "anicursor/xcursor_family.h"
#include "core/file_read.h"
#include "core/system_error.h"
#include "iconfile/write_icon.h"
#include "iconfile/write_icon_set.h"

namespace gw::anicursor {
namespace {

namespace fs = std::filesystem;
using iconfile::MakeError;

// Copies the decoded pixels and hot spot into a cursor-set entry marked as 32 bits per pixel.
iconfile::IconSetImage CursorImageOf(const core::FamilyImage& image) {
    iconfile::RgbaImage pixels(image.width, image.height);
    pixels.pixels = image.pixels;
    return {std::move(pixels), 32, core::kDefaultTransparent, {image.hotSpot.x, image.hotSpot.y}};
}

// Links a theme's cursors folder may hold before a chain counts as a loop.
constexpr int kMaxLinkHops = 16;

}  // namespace

iconfile::Result<WindowsPointerFile> WindowsPointerFromXcursor(iconfile::ByteSpan data, const AniLimits& limits) {
    iconfile::Result<XcursorFamily> read = ReadXcursorFamily(data);
    if (!read) return read.error();
    std::vector<const XcursorSizeSteps*> sizes;
    std::size_t steps = 0;
    for (const XcursorSizeSteps& size : read->sizes) {
        const core::FamilyImage& first = size.steps.front().image;
        // A size is kept or dropped by the dimensions of its first step alone.
        if (first.width > iconfile::kMaxIconSide || first.height > iconfile::kMaxIconSide) continue;
        sizes.push_back(&size);
        // The animation runs as long as the longest kept size: with sizes of 4 and 2 steps, 4
        // frames are written.
        steps = std::max(steps, size.steps.size());
    }
    if (sizes.empty()) {
        return MakeError(iconfile::ErrorKind::TooLarge, "", "holds no image of up to " +
                                                                std::to_string(iconfile::kMaxIconSide) +
                                                                " pixels a side, the most a Windows cursor holds");
    }
    if (steps > limits.maxFrames) {
        return MakeError(iconfile::ErrorKind::TooLarge, "", std::to_string(steps) + " steps; an animated cursor of at most " +
                                                                std::to_string(limits.maxFrames) + " is written");
    }
    std::vector<iconfile::Bytes> frames;
    double delaySum = 0;
    std::size_t delayCount = 0;
    for (std::size_t k = 0; k < steps; ++k) {
        std::vector<iconfile::IconSetImage> images;
        for (const XcursorSizeSteps* size : sizes) {
            // A shorter size starts over, so the 2-step size gives its steps 0, 1, 0, 1 to frames
            // 0 to 3.
            const XcursorStep& step = size->steps[k % size->steps.size()];
            images.push_back(CursorImageOf(step.image));
            // Only sizes that run the full length feed the mean, so a repeated step is never
            // counted twice. At least one size qualifies, so delayCount is never 0 here.
            if (size->steps.size() == steps) {
                delaySum += step.delayMs;
                ++delayCount;
            }
        }
        iconfile::Result<iconfile::Bytes> frame = iconfile::WriteIconSet(images, {iconfile::IconSetKind::Cursor});
        if (!frame) return frame.error();
        frames.push_back(std::move(frame).value());
    }
    // A single step is a still cursor, returned as plain cursor bytes with no animation wrapper.
    if (steps == 1) return WindowsPointerFile{std::move(frames.front()), false};
    // A delay of 0 ms still shows the step: the shortest rate there is.
    iconfile::Result<std::uint32_t> rate = DisplayRateFor(std::max(1.0, delaySum / static_cast<double>(delayCount)));
    // The mean becomes sixtieths of a second: 50 ms gives floor(50 * 3 / 50 + 0.5) = 3. It fails
    // only when the rate cannot fit 32 bits.
    if (!rate) return rate.error();
    std::vector<iconfile::ByteSpan> spans(frames.begin(), frames.end());
    iconfile::Result<iconfile::Bytes> ani = BuildAniFile(spans, rate.value());
    if (!ani) return ani.error();
    return WindowsPointerFile{std::move(ani).value(), true};
}

iconfile::Result<std::optional<iconfile::Bytes>> ReadThemePointer(const fs::path& themeDir, const CursorRole& role) {
    // Normalised so that the parent-path comparison against each link target below matches
    // textually.
    const fs::path cursors = (themeDir / "cursors").lexically_normal();
    struct stat info {};
    // Uses lstat so that a cursors folder that is itself a symbolic link is seen as a link and
    // refused below.
    if (::lstat(cursors.c_str(), &info) != 0) {
        if (errno == ENOENT) return MakeError(iconfile::ErrorKind::NotFound, cursors.string(), "the theme has no cursors folder");
        return core::SystemError(cursors.string(), errno);
    }
    if (!S_ISDIR(info.st_mode)) return MakeError(cursors.string(), "is not a folder of the theme's own (a link or a file)");
    std::vector<std::string_view> names{role.name};
    names.insert(names.end(), role.aliases.begin(), role.aliases.end());
    for (const std::string_view name : names) {
        fs::path path = cursors / std::string(name);
        for (int hop = 0;; ++hop) {
            if (::lstat(path.c_str(), &info) != 0) {
                // A missing name, or a link whose target is missing, moves on to the next alias
                // instead of failing.
                if (errno == ENOENT) break;
                return core::SystemError(path.string(), errno);
            }
            if (S_ISREG(info.st_mode)) {
                iconfile::Result<iconfile::Bytes> bytes = core::ReadWholeFile(path);
                if (!bytes) return MakeError(path.string(), bytes.error().message());
                return std::optional<iconfile::Bytes>(std::move(bytes).value());
            }
            if (!S_ISLNK(info.st_mode)) return MakeError(path.string(), "is not a file");
            // Once 16 links have been followed for one name, the chain counts as a loop even if it
            // would end later.
            if (hop == kMaxLinkHops) return MakeError(path.string(), "links go round in a loop");
            std::error_code ec;
            const fs::path target = fs::read_symlink(path, ec);
            if (ec) return MakeError(path.string(), "cannot read the link: " + ec.message());
            // A relative target is resolved from the cursors folder, and the result must sit
            // directly in it. Links into subfolders, or out through .., are therefore refused.
            const fs::path next = target.is_absolute() ? target : (cursors / target).lexically_normal();
            if (next.parent_path() != cursors) {
                return MakeError(path.string(), "links to " + target.string() + ", outside the theme's cursors folder");
            }
            path = next;
        }
    }
    // When none of the names is present, the result is an empty optional, not an error.
    return std::optional<iconfile::Bytes>();
}

}  // namespace gw::anicursor
