#pragma once
// The editing session: what an edit does to the document, free of any
// window. The main window's parts call it and listen to it; after each step
// it sends its listeners one notice saying what changed (session_change.h),
// and they repaint what shows it.
//
// The session is the one writer of the document: the pointer's work, the
// selection's steps, the modified mark and the history all go through it.
// A completed edit always ends the same way: the image is marked modified, an
// undo snapshot is pushed, and the notice goes out. The pointer's steps live
// in edit_session_pointer.cpp, the selection's in edit_session_selection.cpp;
// steps built on these (extraction, save) go into files of their own.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/document.h"
#include "effects/region.h"
#include "iconfile/picture.h"
#include "tools/grid_feedback.h"
#include "tools/picture_clipboard.h"
#include "tools/pointer_types.h"
#include "tools/selection.h"
#include "tools/session_change.h"
#include "tools/tool_state.h"

namespace gw::tools {

// Where an opened picture goes in the history: on top of it (a dropped or
// recent file), or as the first step of a fresh one (the Open command).
enum class HistoryStart { OnTop, Fresh };

class EditSession {
public:
    using Listener = std::function<void(unsigned changes)>;
    // A whole-image transform; the result may have another size.
    using Transform = core::Image (*)(const core::Image&);
    // A filter over a region; `transparent` pixels (the colour keying an image
    // without alpha) are left alone where the filter says so.
    using Filter = void (*)(core::Image& image, const effects::Region& region,
                            std::optional<core::Color> transparent);

    // `document` must outlive the session. The save depth starts at 8 bits.
    explicit EditSession(core::Document& document);

    // Read-only: every change to the document is one of the session's steps.
    const core::Document& document() const { return document_; }
    ToolState& tools() { return tools_; }
    const ToolState& tools() const { return tools_; }

    // Listeners hear every notice, in the order they were added.
    void addListener(Listener listener);
    // Announces changes made outside the session's own steps (for instance
    // pixels written straight into the image).
    void notify(unsigned changes);

    // --- the grid's pointer events (edit_session_pointer.cpp)
    // The current tool's work (or the floating picture's), applied to the
    // document with everything it asks for: the modified mark, the undo
    // snapshot, a picked colour, the tool and the selection following.
    // Returns what the grid must show that the notices do not.
    GridFeedback press(const PointerEvent& ev);
    GridFeedback move(const PointerEvent& ev);
    GridFeedback release(const PointerEvent& ev);
    // The text dialog of a text press has closed: `draw` puts the text into
    // the image and says whether it drew; a drawn text is one undo step, and
    // nothing drawn (Cancel) leaves the image, its mark and its history alone.
    void placeText(const std::function<bool(core::Image&)>& draw);

    // --- the region selection's steps (edit_session_selection.cpp)
    void selectAll();
    // Copy and Cut change nothing when `clipboard` refuses the picture.
    void copy(PictureClipboard& clipboard);
    void cut(PictureClipboard& clipboard);
    // A picture wider or taller than the image goes through `fit` first.
    void paste(const PictureClipboard& clipboard, const FitPicture& fit);
    void deleteSelection();
    // The context menu's Cancel Select: selection mode starts again.
    void restartSelection();
    // Enter: a lifted selection, or a floating picture on an image where
    // selections lift, lands where it floats; false when nothing did.
    bool landFloating();
    // A lifted selection lands where it floats (before a save, so the file
    // holds what the grid shows); a pasted picture floats on.
    void landLifted();
    // Whether a drag inside a finished selection lifts its pixels on the
    // current image (images with alpha, images larger than 64 pixels), and
    // the value their place takes.
    LiftRule liftRule() const;

    // --- edits
    // Marks the image modified, pushes an undo snapshot and announces the new image.
    void finishEdit();
    // The unsaved-changes mark, set (an edit whose snapshot follows later)
    // or cleared (the image matches its file, or needs no saving: the
    // history's current state becomes the saved one).
    void markModified();
    void markSaved();
    // What a pointer event or a selection step asks of the document: the
    // modified mark, the snapshot and the full redraw (not for a text press,
    // which finishes once its dialog has closed), a picked colour, and what
    // the selection and the tool became.
    void applyPointerResult(const PointerResult& result);
    // Cancel Select: the selection frame and a floating picture go.
    void cancelSelection();
    // The whole image through `apply`, after Cancel Select; a quarter turn of
    // a W x H image gives an H x W one and the size follows. One undo step.
    // Where selections lift (liftRule), a selection or floating picture is
    // transformed alone instead: it floats until it is landed, and the
    // landing is the undo step.
    void transform(Transform apply);
    // `apply` over the selection, or the whole image without one. One undo
    // step; the selection frame stays for the next filter. Where selections
    // lift, a floating picture is filtered alone (no undo step until it lands).
    void filter(Filter apply);
    // Rescales the image to width x height pixels. One undo step, and modified.
    void resize(int width, int height);
    void setTransparentColor(core::Color color);

    // --- the icon family (edit_session_family.h builds its steps on these)
    // Shows image `current` of `family`; the history and the modified mark stay.
    void showFamily(core::IconFamily family, std::size_t current);
    // Writes the grid's latest pixels into the current family image.
    void commitImage();

    // --- history
    void pushUndo();
    void clearUndo();
    // Restore the previous (next) state's pixels, size and family; the image
    // is modified unless that state is the one last saved or opened. False
    // (nothing changed) when there was none. Undo while a lifted selection
    // floats puts its pixels back instead (the move is undone); redo puts
    // them back first.
    bool undo();
    bool redo();

    // --- files
    // New: the same size, every pixel the transparent colour (also the grid's
    // background from now on), no history, never saved, the pencil chosen.
    void newImage();
    // A decoded picture that fits an icon (see FitsIcon) becomes the image, as
    // the icon rule draws it over the transparent colour, keeping the depth
    // an icon or cursor file stores it at (StoredIconDepth). The current path is
    // the source's with ".ico" for its extension; the pencil is chosen; one
    // undo snapshot on top of the history (or alone in it, for a fresh
    // start); not modified.
    void openPicture(const iconfile::Picture& picture, const std::string& sourcePath,
                     HistoryStart start = HistoryStart::OnTop);
    // A file just written, read back so the colour reduction shows; its depth
    // becomes the stored one. A picture
    // larger than the icon is shrunk to it when `allowShrink` agrees; false
    // (nothing changed) when it does not. History and the modified mark stay.
    bool showSaved(const iconfile::Picture& written, const std::function<bool()>& allowShrink);
    // The file the image belongs to; empty for an image never saved.
    const std::string& currentPath() const { return currentPath_; }
    void setCurrentPath(std::string path);
    // Bits per pixel chosen in the last Save As of an icon or cursor (1, 4, 8
    // or 24): Save writes it for an image without a stored depth.
    int saveDepth() const { return saveDepth_; }
    void setSaveDepth(int depth) { saveDepth_ = depth; }

private:
    // Tests set up a document's pixels directly, as a step would.
    friend struct EditSessionTestAccess;
    // Holds notices back until the outermost step ends, then sends them as one.
    class Batch;
    // Sets the unsaved-changes mark; kModifiedChanged when that changed it, else 0.
    unsigned setModified(bool modified);
    // A lifted selection goes back where it came from, before the image is replaced.
    void forgetLift();

    core::Document& document_;
    ToolState tools_;
    std::vector<Listener> listeners_;
    std::string currentPath_;
    int saveDepth_ = 8;
    int batchDepth_ = 0;
    unsigned pending_ = 0;
};

// Whether a decoded picture fits an icon (at most 64 pixels each way);
// larger ones are imported by choosing an area of them.
bool FitsIcon(const iconfile::Picture& picture);

}  // namespace gw::tools
