#pragma once
// What libXcursor reads from a file or finds in a theme, one record per image.
// Kept apart from the tests: the X11 headers define macros (None, Status)
// that clash with GoogleTest and this program's own names.
#include <ostream>
#include <string>
#include <vector>

namespace gw::anicursor::test {

struct SeenImage {
    unsigned size, width, height, xhot, yhot, delay;
    bool operator==(const SeenImage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeenImage& s) {
    return out << "size " << s.size << " " << s.width << "x" << s.height << " hot " << s.xhot << "," << s.yhot
               << " delay " << s.delay;
}

// XcursorFilenameLoadImages; empty when the library refuses the file.
std::vector<SeenImage> LoadXcursorFile(const std::string& path, int size);
// The pixels of the first image XcursorFilenameLoadImages gives, as the
// library hands them to the display (premultiplied ARGB); empty when it
// refuses the file.
std::vector<unsigned> LoadXcursorPixels(const std::string& path, int size);
// XcursorLibraryLoadImages: the theme lookup along XCURSOR_PATH.
std::vector<SeenImage> LoadXcursorFromTheme(const std::string& name, const std::string& theme, int size);

}  // namespace gw::anicursor::test
