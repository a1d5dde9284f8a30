#include "core/document.h"

#include "core/resize.h"

namespace gw::core {

Document::Document() : image_(32, 32, kDefaultTransparent) {}

void Document::resizeTo(int width, int height) {
    geometry_.setSize(width, height);
    if (image_.width() != width || image_.height() != height) image_ = ResizeNearest(image_, width, height);
}

void Document::setPicture(const Image& picture) {
    geometry_.setSize(picture.width(), picture.height());
    image_ = picture;
}

GridColors Document::renderGrid(Image& grid) const {
    return RenderGrid(image_, geometry_, gridBackground_, grid);
}

bool Document::undo() {
    auto restored = history_.undo();
    if (!restored) return false;
    setPicture(*restored);
    return true;
}

bool Document::redo() {
    auto restored = history_.redo();
    if (!restored) return false;
    setPicture(*restored);
    return true;
}

}  // namespace gw::core
