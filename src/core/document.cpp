#include "core/document.h"

#include "core/resize.h"

namespace gw::core {

Document::Document() : image_(32, 32, kDefaultTransparent) {}

void Document::setPendingSize(int width, int height) {
    geometry_.setSize(width, height);
    resizePending_ = true;
}

void Document::applySize() {
    if (image_.width() != geometry_.iconWidth || image_.height() != geometry_.iconHeight)
        image_ = ResizeNearest(image_, geometry_.iconWidth, geometry_.iconHeight);
    resizePending_ = false;
}

void Document::resizeTo(int width, int height) {
    geometry_.setSize(width, height);
    applySize();
}

void Document::setPicture(const Image& picture) {
    geometry_.setSize(picture.width(), picture.height());
    image_ = picture;
    resizePending_ = false;
}

GridColors Document::renderGrid(Image& grid) {
    if (resizePending_) applySize();
    return RenderGrid(image_, geometry_, gridBackground, grid);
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
