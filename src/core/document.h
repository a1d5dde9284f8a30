#pragma once
// The icon being edited: the actual-size image, its size and cell geometry,
// the transparent colour, the grid background, the unsaved-changes flag and
// the undo history. The main window owns one for the whole run.
#include "core/geometry.h"
#include "core/grid_render.h"
#include "core/image.h"
#include "core/undo_history.h"

namespace gw::core {

class Document {
public:
    Document();

    const Image& image() const { return image_; }
    // Pixel tools write straight into the image; the caller then pushes an undo
    // snapshot and redraws the grid.
    Image& image() { return image_; }
    const IconGeometry& geometry() const { return geometry_; }

    // A new size that the next renderGrid applies.
    void setPendingSize(int width, int height);
    bool resizePending() const { return resizePending_; }

    // Applies iconWidth x iconHeight, rescaling the whole current image.
    void applySize();
    // Sets the size and rescales at once (open, import, undo).
    void resizeTo(int width, int height);
    // Replaces the picture; the size follows the picture.
    void setPicture(const Image& picture);

    // The full grid redraw: applies a pending size, then renders the cells and
    // lines into `grid`. Returns the line and outline colours used.
    GridColors renderGrid(Image& grid);

    Color transparentColor = kDefaultTransparent;
    Color gridBackground = kDefaultTransparent;
    bool modified = false;

    UndoHistory& history() { return history_; }
    const UndoHistory& history() const { return history_; }
    void pushUndo() { history_.push(image_); }
    void clearUndo() { history_.clear(); }
    // Undo and redo restore the snapshot's pixels and its size; false when the
    // step was not available.
    bool undo();
    bool redo();

private:
    Image image_;
    IconGeometry geometry_;
    bool resizePending_ = false;
    UndoHistory history_;
};

}  // namespace gw::core
