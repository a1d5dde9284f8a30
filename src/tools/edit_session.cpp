#include "tools/edit_session.h"

#include <algorithm>

#include "core/command_line.h"
#include "core/geometry.h"
#include "core/resize.h"
#include "tools/save_steps.h"

namespace gw::tools {

namespace {

// The stored form of a single picture opened: its icon entry's; PNG for a
// PNG picture with alpha; else its bits, at most 24 (other pictures are
// edited keyed by the transparent colour, as they have been drawn over it).
core::StoredForm FormOfPicture(const iconfile::Picture& picture) {
    if (picture.entry) {
        if (picture.entry->png) return core::StoredForm::Png;
        return core::BitmapFormOf(picture.bitCount).value_or(core::StoredForm::Bits24);
    }
    if (picture.format == iconfile::PictureFormat::Png && !picture.alpha.empty()) return core::StoredForm::Png;
    return core::BitmapFormOf(std::min(picture.bitCount, 24)).value_or(core::StoredForm::Bits24);
}

// The picture as the grid edits it: with its alpha when `form` keeps one,
// else drawn over the transparent colour.
core::Image EditorPicture(const iconfile::Picture& picture, core::StoredForm form, core::Color transparent) {
    return core::HoldsAlpha(form) ? iconfile::ToAlphaImage(picture) : iconfile::ComposeOver(picture, transparent);
}

}  // namespace

class EditSession::Batch {
public:
    explicit Batch(EditSession& session) : session_(session) { ++session_.batchDepth_; }
    ~Batch() {
        if (--session_.batchDepth_ > 0 || session_.pending_ == 0) return;
        const unsigned changes = session_.pending_;
        session_.pending_ = 0;
        session_.notify(changes);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    EditSession& session_;
};

EditSession::EditSession(core::Document& document)
    : document_(document), tools_(document.image(), [this](unsigned changes) { notify(changes); }) {
    tools_.setRecorder([this](const PointerResult& step) { applyPointerResult(step); });
}

void EditSession::addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

void EditSession::notify(unsigned changes) {
    tools_.followDocument(document_.transparentColor(), document_.gridBackground(), document_.paintsAlpha());
    if (changes == 0) return;
    if (batchDepth_ > 0) {
        pending_ |= changes;
        return;
    }
    for (const Listener& listener : listeners_) listener(changes);
}

unsigned EditSession::setModified(bool modified) {
    // Not modified: the history's current state is what the file holds.
    if (!modified) document_.history().markSaved();
    if (document_.modified() == modified) return 0;
    document_.setModified(modified);
    return kModifiedChanged;
}

void EditSession::markModified() { notify(setModified(true)); }

void EditSession::markSaved() { notify(setModified(false)); }

void EditSession::finishEdit() {
    const unsigned mark = setModified(true);
    document_.pushUndo();
    notify(kImageChanged | kHistoryChanged | mark);
}

void EditSession::applyPointerResult(const PointerResult& result) {
    unsigned changes = 0;
    if (result.picked) changes |= kColorsChanged;
    if (result.imageModified) changes |= setModified(true);
    if (result.pushUndo && !result.text) {
        document_.pushUndo();
        changes |= kHistoryChanged;
    }
    if (result.repaintAll && !result.text) changes |= kImageChanged;
    changes |= tools_.followSelection(result);
    notify(changes);
}

void EditSession::cancelSelection() { tools_.cancelSelection(); }

void EditSession::forgetLift() {
    // Put back, not landed: the image is about to be replaced, and landing
    // would carry the old pixels into the new one.
    if (tools_.selection().lifted()) (void)tools_.selection().putBackLifted();
}

void EditSession::transform(Transform apply) {
    Batch batch(*this);
    Selection& selection = tools_.selection();
    selection.setLiftRule(liftRule());
    PointerResult selected;
    if (selection.transformSelected(apply, selected)) {
        applyPointerResult(selected);
        return;
    }
    cancelSelection();
    core::Image result = apply(document_.image());
    if (result.width() != document_.image().width() || result.height() != document_.image().height()) {
        document_.setPicture(result);
    } else {
        document_.image() = std::move(result);
    }
    finishEdit();
}

void EditSession::filter(Filter apply) {
    Batch batch(*this);
    Selection& selection = tools_.selection();
    selection.setLiftRule(liftRule());
    PointerResult floating;
    // An image that keeps alpha has no key colour for the filters to spare.
    const std::optional<core::Color> transparent =
        document_.paintsAlpha() ? std::nullopt : std::optional<core::Color>(document_.transparentColor());
    if (selection.changeFloating([&](core::Image& picture) { apply(picture, effects::WholeImage(picture), transparent); },
                                 floating)) {
        applyPointerResult(floating);
        return;
    }
    apply(document_.image(), tools_.selection().effectRegion(), transparent);
    finishEdit();
    applyPointerResult(tools_.selection().filterApplied());
}

void EditSession::resize(int width, int height) {
    landLifted();  // it lands on the cells it was lifted for
    const int oldWidth = document_.image().width();
    const int oldHeight = document_.image().height();
    document_.resizeTo(width, height);
    finishEdit();
    applyPointerResult(tools_.selection().imageResized(oldWidth, oldHeight));
}

void EditSession::setTransparentColor(core::Color color) {
    if (!document_.savesWholeFamily()) {
        document_.setTransparentColor(color);
        notify(kColorsChanged);
        return;
    }
    // A family's images hold real alpha; the grid shows its clear pixels in
    // the transparent colour. The edits so far are kept under the old colour,
    // then the image is shown anew under the new one, so that no clear pixel
    // turns into an opaque one of the old colour.
    document_.commitImage();
    document_.setTransparentColor(color);
    document_.setFamily(document_.family(), document_.currentIndex());
    notify(kColorsChanged | kImageChanged);
}

void EditSession::pushUndo() {
    document_.pushUndo();
    notify(kHistoryChanged);
}

void EditSession::showFamily(core::IconFamily family, std::size_t current) {
    document_.setFamily(std::move(family), current);
}

void EditSession::commitImage() { document_.commitImage(); }

void EditSession::clearUndo() {
    document_.clearUndo();
    notify(kHistoryChanged);
}

bool EditSession::undo() {
    if (tools_.selection().lifted()) {
        Batch batch(*this);
        applyPointerResult(tools_.selection().putBackLifted());
        notify(setModified(!document_.history().atSaved()));
        return true;
    }
    if (!document_.undo()) return false;
    // Modified unless the step reached the state last saved or opened.
    notify(kImageChanged | kHistoryChanged | setModified(!document_.history().atSaved()));
    return true;
}

bool EditSession::redo() {
    if (tools_.selection().lifted()) applyPointerResult(tools_.selection().putBackLifted());
    if (!document_.redo()) return false;
    notify(kImageChanged | kHistoryChanged | setModified(!document_.history().atSaved()));
    return true;
}

void EditSession::newImage() {
    Batch batch(*this);
    forgetLift();
    clearUndo();
    const core::GridGeometry& g = document_.geometry();
    const core::StoredForm form = core::BitmapFormOf(saveDepth_).value_or(core::StoredForm::Bits8);
    // A new image with alpha starts clear; a keyed one in the transparent colour.
    document_.image() = core::Image(g.iconWidth, g.iconHeight,
                                    core::HoldsAlpha(form) ? core::kClearPixel : document_.transparentColor());
    document_.setGridBackground(document_.transparentColor());
    document_.setStoredDepth(0);
    setCurrentPath({});
    tools_.select(Tool::Pencil);
    document_.resetFamily(core::FamilyKind::Icon, form);
    pushUndo();
    notify(kImageChanged | kColorsChanged | setModified(false));
}

void EditSession::openPicture(const iconfile::Picture& picture, const std::string& sourcePath, HistoryStart start) {
    Batch batch(*this);
    forgetLift();
    if (start == HistoryStart::Fresh) clearUndo();
    const core::StoredForm form = FormOfPicture(picture);
    document_.setPicture(EditorPicture(picture, form, document_.transparentColor()));
    document_.setStoredDepth(StoredIconDepth(picture));
    setCurrentPath(core::IconPathFor(sourcePath));
    tools_.select(Tool::Pencil);
    document_.resetFamily(picture.format == iconfile::PictureFormat::Cursor ? core::FamilyKind::Cursor : core::FamilyKind::Icon,
                          form);
    pushUndo();
    notify(kImageChanged | setModified(false));
}

bool EditSession::showSaved(const iconfile::Picture& written, const std::function<bool()>& allowShrink) {
    const core::GridGeometry& g = document_.geometry();
    const core::StoredForm form = FormOfPicture(written);
    core::Image shown = EditorPicture(written, form, document_.transparentColor());
    if (shown.width() > g.iconWidth || shown.height() > g.iconHeight) {
        if (!allowShrink()) return false;
        shown = core::ResizeNearest(shown, g.iconWidth, g.iconHeight);
    }
    document_.setPicture(shown);
    document_.setStoredDepth(StoredIconDepth(written));
    // The image is what the file now holds, in the form it holds it.
    document_.resetFamily(written.format == iconfile::PictureFormat::Cursor ? core::FamilyKind::Cursor : core::FamilyKind::Icon,
                          form);
    notify(kImageChanged);
    return true;
}

void EditSession::setCurrentPath(std::string path) {
    currentPath_ = std::move(path);
    notify(kPathChanged);
}

bool FitsIcon(const iconfile::Picture& picture) {
    return picture.width() <= core::kMaxIconSize && picture.height() <= core::kMaxIconSize;
}

}  // namespace gw::tools
