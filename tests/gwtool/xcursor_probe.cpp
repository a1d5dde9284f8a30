/*
 * Wraps libXcursor's file and theme loaders for the tests. Each load returns plain vectors, either
 * the size, dimensions, hot spot and delay of every image or the first image's pixels, and frees
 * the library's image set before returning, so callers hold nothing owned by the library. A null
 * result from the library gives an empty vector.
 */
#include "xcursor_probe.h"

#include <X11/Xcursor/Xcursor.h>

#include <cstddef>

namespace gw::anicursor::test {
namespace {

std::vector<SeenImage> Describe(XcursorImages* images) {
    std::vector<SeenImage> out;
    if (images == nullptr) return out;
    for (int i = 0; i < images->nimage; ++i) {
        const XcursorImage* im = images->images[i];
        out.push_back({im->size, im->width, im->height, im->xhot, im->yhot, im->delay});
    }
    XcursorImagesDestroy(images);
    return out;
}

}  // namespace

std::vector<SeenImage> LoadXcursorFile(const std::string& path, int size) {
    return Describe(XcursorFilenameLoadImages(path.c_str(), size));
}

std::vector<unsigned> LoadXcursorPixels(const std::string& path, int size) {
    std::vector<unsigned> out;
    XcursorImages* images = XcursorFilenameLoadImages(path.c_str(), size);
    if (images == nullptr) return out;
    if (images->nimage > 0) {
        const XcursorImage* im = images->images[0];
        // Copies width * height pixels, computed in size_t so the product is not done in int.
        out.assign(im->pixels, im->pixels + static_cast<std::size_t>(im->width) * im->height);
    }
    XcursorImagesDestroy(images);
    return out;
}

std::vector<SeenImage> LoadXcursorFromTheme(const std::string& name, const std::string& theme, int size) {
    return Describe(XcursorLibraryLoadImages(name.c_str(), theme.c_str(), size));
}

}  // namespace gw::anicursor::test
