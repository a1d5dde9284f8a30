#pragma once
// The icon being edited: the actual-size image, its size and cell geometry,
// the transparent colour, the grid background, the unsaved-changes mark, the
// undo history, and the icon family the image is one of (the current image;
// a family of one for a single picture). The main window owns one for the whole run; the editing
// session (tools/edit_session.h) is the one that changes it.
#include "core/geometry.h"
#include "core/icon_family.h"
#include "core/image.h"
#include "core/undo_history.h"

namespace gw::tools {
class EditSession;
}

namespace gw::core {

class Document {
public:
    Document();

    const Image& image() const { return image_; }
    // Pixel tools write straight into the image; the caller then pushes an undo
    // snapshot and redraws the grid.
    Image& image() { return image_; }
    const GridGeometry& geometry() const { return geometry_; }

    // Sets the size and rescales the whole image to it (open, import, undo).
    void resizeTo(int width, int height);
    // Replaces the picture; the size follows the picture.
    void setPicture(const Image& picture);


    Color transparentColor() const { return transparentColor_; }
    void setTransparentColor(Color color) { transparentColor_ = color; }
    Color gridBackground() const { return gridBackground_; }
    void setGridBackground(Color color) { gridBackground_ = color; }
    // Changes not saved yet. Only the session sets it, so that every change
    // of it is announced.
    bool modified() const { return modified_; }

    // Bits per pixel of the image in the icon or cursor file it was read from
    // or last written to (1, 4, 8, 24 or 32); 0 when no such file holds it
    // (a new image, a picture of another format, an imported or extracted
    // icon). Save writes that depth again, so the file keeps its colours.
    int storedDepth() const { return storedDepth_; }
    // The family and which of its images image() shows. The current family
    // image holds the image's pixels as of the last pushUndo.
    const IconFamily& family() const { return family_; }
    std::size_t currentIndex() const { return current_; }
    // Whether Save writes every image of the family, each in its own stored
    // form: a family read from a file, or one given a second image. False for
    // the one image of a new, opened or imported picture, which Save writes
    // at its own or the chosen depth.
    bool savesWholeFamily() const { return wholeFamily_; }
    // Whether the current image keeps an alpha per pixel (32 bits, PNG):
    // its pixels carry their transparency and the tools paint it, instead
    // of keying it with the transparent colour.
    bool paintsAlpha() const;
    // What a transparent pixel of the current image holds: a clear pixel
    // (kClearPixel) when it keeps alpha, else the transparent colour.
    Color clearPixel() const { return paintsAlpha() ? kClearPixel : transparentColor_; }
    // Takes `family` (and so saves it whole) and shows its image `current` (at most 256 pixels a
    // side) drawn over the transparent colour; the history stays.
    void setFamily(IconFamily family, std::size_t current);
    // Makes the family one image: the current picture, stored as `form`
    // (not saved whole).
    void resetFamily(FamilyKind kind, StoredForm form);
    // Writes the image's changed pixels into the current family image.
    void commitImage();

    UndoHistory& history() { return history_; }
    const UndoHistory& history() const { return history_; }
    // Commits the image, then records it with the family as the current state.
    void pushUndo();
    void clearUndo() { history_.clear(); }
    // Undo and redo restore the snapshot's pixels and its size, and its
    // family; false when the step was not available.
    bool undo();
    bool redo();

private:
    friend class gw::tools::EditSession;
    void setModified(bool modified) { modified_ = modified; }
    void setStoredDepth(int depth) { storedDepth_ = depth; }
    // The history's current state: its image and its family.
    void restoreState(const Image& image);

    Image image_;
    GridGeometry geometry_;
    Color transparentColor_ = kDefaultTransparent;
    Color gridBackground_ = kDefaultTransparent;
    bool modified_ = false;
    int storedDepth_ = 0;
    IconFamily family_;
    std::size_t current_ = 0;
    bool wholeFamily_ = false;
    UndoHistory history_;
};

}  // namespace gw::core
