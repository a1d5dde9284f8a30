#include "core/document.h"

#include "core/resize.h"

namespace gw::core {

Document::Document() : image_(32, 32, kDefaultTransparent) {}

void Document::setPendingSize(int width, int height) {
    geometry_.setSize(width, height);
    resizePending_ = true;
}

void Document::RESIZE_PIX() {
    if (image_.width() != geometry_.IconWidth || image_.height() != geometry_.IconHeight)
        image_ = ResizeNearest(image_, geometry_.IconWidth, geometry_.IconHeight);
    resizePending_ = false;
}

void Document::resizeTo(int width, int height) {
    geometry_.setSize(width, height);
    RESIZE_PIX();
}

void Document::setPicture(const Image& picture) {
    geometry_.setSize(picture.width(), picture.height());
    image_ = picture;
    resizePending_ = false;
}

GridColors Document::MyPaint(Image& grid) {
    if (resizePending_) RESIZE_PIX();
    return RenderGrid(image_, geometry_, GridBackground, grid);
}

bool Document::DoUndo() {
    auto restored = history_.DoUndo();
    if (!restored) return false;
    setPicture(*restored);
    return true;
}

bool Document::DoRedo() {
    auto restored = history_.DoRedo();
    if (!restored) return false;
    setPicture(*restored);
    return true;
}

}  // namespace gw::core
