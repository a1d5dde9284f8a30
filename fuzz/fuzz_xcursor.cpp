// Xcursor reading, as gwtool info, convert, unpack and windows-scheme read
// the files of a theme. A file that reads gives one family image per
// nominal size, the first of that size's steps, each hot spot inside its
// image; turned into a Windows pointer it must read back as one: an
// animated cursor ReadAni reads, or a cursor file of cursor images.
#include <cstddef>
#include <cstdint>

#include "anicursor/ani_reader.h"
#include "anicursor/windows_pointer.h"
#include "anicursor/xcursor_family.h"
#include "fuzz_limits.h"
#include "iconfile/read_icon_family.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::anicursor;
    const gw::iconfile::ByteSpan bytes(data, size);
    const gw::iconfile::Result<XcursorFamily> read = ReadXcursorFamily(bytes);
    if (!read) return 0;
    gw::fuzz::Require(!read->sizes.empty() && read->family.size() == read->sizes.size());
    for (std::size_t i = 0; i < read->sizes.size(); ++i) {
        const XcursorSizeSteps& sized = read->sizes[i];
        gw::fuzz::Require(!sized.steps.empty() && (i == 0 || read->sizes[i - 1].nominalSize < sized.nominalSize));
        gw::fuzz::Require(read->family.image(i).pixels == sized.steps.front().image.pixels);
        for (const XcursorStep& step : sized.steps) {
            const gw::core::FamilyImage& image = step.image;
            gw::fuzz::Require(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
            gw::fuzz::Require(image.hotSpot.x >= 0 && image.hotSpot.x < image.width && image.hotSpot.y >= 0 &&
                              image.hotSpot.y < image.height);
        }
    }

    const gw::iconfile::Result<WindowsPointerFile> pointer = WindowsPointerFromXcursor(bytes);
    if (!pointer) return 0;
    if (pointer->animated) {
        gw::fuzz::Require(ReadAni(pointer->bytes).ok());
    } else {
        const gw::iconfile::Result<gw::core::IconFamily> cursor = gw::iconfile::ReadIconFamily(pointer->bytes);
        gw::fuzz::Require(cursor.ok() && cursor->kind() == gw::core::FamilyKind::Cursor);
    }
    return 0;
}
