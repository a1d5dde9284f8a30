/*
 * Carries out the icon family's steps using only the session's public calls. A step that reshapes
 * the family commits the grid's latest pixels into the current image, copies the document's
 * family, edits the copy and passes it to FinishFamilyStep, which shows it and finishes one edit:
 * modified mark, undo snapshot, then kFamilyChanged. Index and size checks come before
 * commitImage. OpenFamily and ChooseFamilyImage show a family directly; only OpenFamily pushes a
 * snapshot, which it then marks as the saved state.
 */
#include "tools/edit_session_family.h"

#include "iconfile/area_resize.h"
#include "iconfile/write_icon_family.h"

namespace gw::tools {
namespace {

using core::FamilyImage;
using core::IconFamily;

// The family `family` with image `current` shown, as one completed edit.
void FinishFamilyStep(EditSession& session, IconFamily family, std::size_t current) {
    // Cancel Select runs while the old image is still shown. finishEdit follows showFamily so the
    // snapshot holds the new family. kFamilyChanged goes out on its own because finishEdit
    // announces only the new image.
    session.cancelSelection();
    session.showFamily(std::move(family), current);
    session.finishEdit();
    session.notify(kFamilyChanged);
}

// Searches outward from `from`, testing the lower index before the higher at each distance, so
// ties go to the earlier image. Example: five images, from 2, image 2 not editable but 1 and 3
// are: distance 1 returns 1. The `from >= distance` test keeps the unsigned subtraction from
// wrapping. Returns nullopt when no image is editable.
std::optional<std::size_t> NearestEditable(const IconFamily& family, std::size_t from) {
    for (std::size_t distance = 0; distance < family.size(); ++distance) {
        if (from >= distance && family.image(from - distance).editable()) return from - distance;
        if (from + distance < family.size() && family.image(from + distance).editable()) return from + distance;
    }
    return std::nullopt;
}

// The source pixels go through an RGBA copy for the area resize and are then moved into an empty
// image of the requested form. The hot spot is scaled from the source size to the new one.
FamilyImage ScaledImage(const FamilyImage& source, int width, int height, core::StoredForm form) {
    iconfile::RgbaImage pixels;
    pixels.width = source.width;
    pixels.height = source.height;
    pixels.pixels = source.pixels;
    iconfile::RgbaImage scaled = iconfile::ResizeByArea(pixels, width, height);
    FamilyImage out = core::EmptyFamilyImage(width, height, form);
    out.pixels = std::move(scaled.pixels);
    const iconfile::HotSpot spot = iconfile::ScaledHotSpot({source.hotSpot.x, source.hotSpot.y}, source.width,
                                                           source.height, width, height);
    out.hotSpot = {spot.x, spot.y};
    return out;
}

}  // namespace

// Both refusals come before anything is touched. clearUndo precedes pushUndo so a fresh start's
// snapshot is alone. markSaved follows pushUndo so that snapshot becomes the saved state and the
// image opens unmodified.
bool OpenFamily(EditSession& session, IconFamily family, const std::string& path, HistoryStart start) {
    if (family.empty()) return false;
    const std::size_t shown = core::FirstShownImage(family);
    if (!family.image(shown).editable()) return false;
    session.cancelSelection();
    if (start == HistoryStart::Fresh) session.clearUndo();
    session.showFamily(std::move(family), shown);
    session.setCurrentPath(path);
    session.tools().select(Tool::Pencil);
    session.pushUndo();
    session.markSaved();
    session.notify(kImageChanged | kFamilyChanged);
    return true;
}

// Example with gridSide 256: a single 48x48 image gives false (it opens as a picture), a single
// 128x128 image gives true, and two 16x16 images give true.
bool OpensAsFamily(const IconFamily& family, int gridSide) {
    if (family.size() == 0) return false;
    const FamilyImage& shown = family.image(core::FirstShownImage(family));
    if (shown.width > gridSide || shown.height > gridSide) return false;
    return family.size() >= 2 || shown.width > core::kMaxIconSize || shown.height > core::kMaxIconSize;
}

// One summary per image in family order; exactly the entry at the document's current index is
// flagged current.
std::vector<FamilyImageSummary> ListFamilyImages(const EditSession& session) {
    const core::Document& document = session.document();
    std::vector<FamilyImageSummary> out;
    for (std::size_t i = 0; i < document.family().size(); ++i) {
        const FamilyImage& image = document.family().image(i);
        out.push_back({image.width, image.height, image.form, image.editable(), i == document.currentIndex()});
    }
    return out;
}

// Choosing the image already shown returns true without committing or notifying. commitImage comes
// before showFamily so the old image's edits stay in the family. There is no finishEdit, so no
// snapshot is pushed and the mark is unchanged.
bool ChooseFamilyImage(EditSession& session, std::size_t index) {
    const core::Document& document = session.document();
    if (index >= document.family().size() || !document.family().image(index).editable()) return false;
    if (index == document.currentIndex()) return true;
    session.cancelSelection();
    session.commitImage();
    session.showFamily(document.family(), index);
    session.notify(kImageChanged | kFamilyChanged);
    return true;
}

bool AddFamilyImage(EditSession& session, int width, int height, core::StoredForm form,
                    std::optional<std::size_t> scaledFrom) {
    const core::Document& document = session.document();
    // Sizes are checked against kMaxFamilyEditSide before commitImage, so a refused add leaves the
    // grid's pixels uncommitted.
    if (width < 1 || height < 1 || width > core::kMaxFamilyEditSide || height > core::kMaxFamilyEditSide) return false;
    if (scaledFrom && *scaledFrom >= document.family().size()) return false;
    session.commitImage();
    IconFamily family = document.family();
    // Scaling reads from the copy taken after commitImage, so scaling the current image uses its
    // latest pixels. The new image is appended, so its index is size - 1.
    family.append(scaledFrom ? ScaledImage(family.image(*scaledFrom), width, height, form)
                             : core::EmptyFamilyImage(width, height, form));
    const std::size_t added = family.size() - 1;
    FinishFamilyStep(session, std::move(family), added);
    return true;
}

bool DuplicateFamilyImage(EditSession& session, std::size_t index) {
    const core::Document& document = session.document();
    if (index >= document.family().size() || !document.family().image(index).editable()) return false;
    session.commitImage();
    IconFamily family = document.family();
    family.insert(index + 1, family.shared(index));
    FinishFamilyStep(session, std::move(family), index + 1);
    return true;
}

// Example: [A, B, C] with C current; removing A shifts C to index 1. Removing the current one
// starts the search at the image that slid into its place, or at the one before it when it was
// last: removing 2 of 3 starts at min(2, 1) = 1.
bool RemoveFamilyImage(EditSession& session, std::size_t index) {
    const core::Document& document = session.document();
    if (index >= document.family().size() || document.family().size() < 2) return false;
    session.commitImage();
    IconFamily family = document.family();
    family.remove(index);
    std::size_t current = document.currentIndex();
    if (current > index) {
        --current;
    } else if (current == index) {
        const std::optional<std::size_t> shown = NearestEditable(family, std::min(index, family.size() - 1));
        if (!shown) return false;
        current = *shown;
    }
    FinishFamilyStep(session, std::move(family), current);
    return true;
}

bool ChangeFamilyImageForm(EditSession& session, std::size_t index, core::StoredForm form) {
    const core::Document& document = session.document();
    // Asking for the form the image already has is refused, so no empty undo step is pushed.
    if (index >= document.family().size() || document.family().image(index).form == form) return false;
    session.commitImage();
    iconfile::Result<FamilyImage> changed =
        iconfile::ReformattedImage(document.family().image(index), form, document.transparentColor());
    if (!changed) return false;
    IconFamily family = document.family();
    family.replace(index, std::move(changed).value());
    // The current index is kept, so changing another image's form leaves the grid on the same
    // image.
    FinishFamilyStep(session, std::move(family), document.currentIndex());
    return true;
}

iconfile::Result<iconfile::Bytes> FamilyFileBytes(EditSession& session) {
    session.commitImage();
    return iconfile::WriteIconFamily(session.document().family(), session.document().transparentColor());
}

iconfile::Result<iconfile::Bytes> FamilyFileBytes(EditSession& session, core::FamilyKind kind) {
    // When the kind already matches, this delegates. Otherwise only a copy is given the new kind,
    // and the document's family keeps its own.
    if (kind == session.document().family().kind()) return FamilyFileBytes(session);
    session.commitImage();
    IconFamily family = session.document().family();
    family.setKind(kind);
    return iconfile::WriteIconFamily(family, session.document().transparentColor());
}

}  // namespace gw::tools
