/*
 * Keeps the editor's working image and the current image of its icon family in step, and both in
 * step with the undo history. Tools change image_ first; commitImage copies those pixels into the
 * family image, and pushUndo commits before recording, so every history entry holds a family that
 * matches its image. undo and redo take image, family, index and whole-family flag back from the
 * same entry.
 */
#include "core/document.h"

#include "core/resize.h"

namespace gw::core {

// image_ is declared before family_, so it exists when the body hands it to resetFamily as the one
// family image.
Document::Document() : image_(32, 32, kDefaultTransparent) { resetFamily(FamilyKind::Icon, StoredForm::Bits8); }

void Document::setFamily(IconFamily family, std::size_t current) {
    family_ = std::move(family);
    current_ = current;
    wholeFamily_ = true;
    // The family image is drawn over the current transparent colour, and setPicture makes the
    // geometry follow its size.
    setPicture(EditorPixels(family_.image(current_), transparentColor_));
}

void Document::resetFamily(FamilyKind kind, StoredForm form) {
    family_ = IconFamily(kind);
    current_ = 0;
    wholeFamily_ = false;
    family_.append(*WithEditorPixels(EmptyFamilyImage(0, 0, form), image_, transparentColor_));
}

bool Document::paintsAlpha() const { return current_ < family_.size() && HoldsAlpha(family_.image(current_).form); }

void Document::commitImage() {
    // With no family image at current_ there is nothing to write into; when no edited image comes
    // back, the family keeps its old one.
    if (current_ >= family_.size()) return;
    if (std::optional<FamilyImage> edited = WithEditorPixels(family_.image(current_), image_, transparentColor_)) {
        family_.replace(current_, std::move(*edited));
    }
}

void Document::pushUndo() {
    commitImage();
    history_.push(image_, FamilyState{family_, current_, wholeFamily_});
}

void Document::resizeTo(int width, int height) {
    geometry_.setSize(width, height);
    // The geometry is set on every call; the image is rescaled only when its size differs.
    if (image_.width() != width || image_.height() != height) image_ = ResizeNearest(image_, width, height);
}

void Document::setPicture(const Image& picture) {
    geometry_.setSize(picture.width(), picture.height());
    image_ = picture;
}

void Document::restoreState(const Image& image) {
    setPicture(image);
    // currentFamily is read after undo or redo has moved the history, so the family comes from the
    // same entry as the image.
    family_ = history_.currentFamily().family;
    current_ = history_.currentFamily().current;
    wholeFamily_ = history_.currentFamily().wholeFamily;
}

bool Document::undo() {
    auto restored = history_.undo();
    if (!restored) return false;
    restoreState(*restored);
    return true;
}

bool Document::redo() {
    auto restored = history_.redo();
    if (!restored) return false;
    restoreState(*restored);
    return true;
}

}  // namespace gw::core
