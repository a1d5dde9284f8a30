#pragma once
// The icon family's steps, built on the session: open a family, list its
// images, choose the one the grid edits, add a size, duplicate, remove,
// change an image's stored form, and the bytes a save writes. Every step
// that changes the family is one undo step that marks the document
// modified; each sends kFamilyChanged with the usual notices. A step that
// cannot be done changes nothing and returns false.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/icon_family.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"
#include "tools/edit_session.h"

namespace gw::tools {

struct FamilyImageSummary {
    int width = 0;
    int height = 0;
    core::StoredForm form = core::StoredForm::Bits32;
    bool editable = true;  // at most 256 pixels a side, so it can be the current image
    bool current = false;
    bool operator==(const FamilyImageSummary&) const = default;
};

// A family just read from `path` (an .ico or .cur) becomes the document:
// the image FirstShownImage picks is shown, the path is kept as it is, the
// pencil is chosen; one undo state on top of the history (or alone in it,
// for a fresh start); not modified. False for an empty family or one whose
// first shown image is beyond 256 pixels a side.
bool OpenFamily(EditSession& session, core::IconFamily family, const std::string& path,
                HistoryStart start = HistoryStart::OnTop);

// Whether a file's family opens as a family: the image shown first fits the
// grid (`gridSide` pixels a side at most), and the file holds several images
// or its one image is larger than 64 pixels (so it keeps its stored form).
// Any other file opens as the one picture of its first shown image.
bool OpensAsFamily(const core::IconFamily& family, int gridSide);

std::vector<FamilyImageSummary> ListFamilyImages(const EditSession& session);

// Makes image `index` the one the grid edits (after Cancel Select). Not an
// undo step and not a change of the file.
bool ChooseFamilyImage(EditSession& session, std::size_t index);

// Adds a width x height image (1 to 256 a side) in `form` at the end of the
// family and makes it current: made from image `scaledFrom` by area
// averaging with alpha (its hot spot scaled along), or clear without one.
bool AddFamilyImage(EditSession& session, int width, int height, core::StoredForm form,
                    std::optional<std::size_t> scaledFrom);

// A copy of image `index` right after it, made current.
bool DuplicateFamilyImage(EditSession& session, std::size_t index);

// Removes image `index`, never the last one left. The current image stays
// when another goes; else the image taking its place (the one before it
// when it was the last) is shown, or the nearest one of at most 256 pixels.
bool RemoveFamilyImage(EditSession& session, std::size_t index);

// Stores image `index` as `form`: its pixels become what a save in that form
// keeps (see iconfile::ReformattedImage), so the grid shows it at once.
bool ChangeFamilyImageForm(EditSession& session, std::size_t index, core::StoredForm form);

// The .ico or .cur bytes of the family with the current image's latest
// pixels: unchanged images as read, the others in their stored forms.
// `kind` writes it as an icon or cursor file whatever it was read from.
iconfile::Result<iconfile::Bytes> FamilyFileBytes(EditSession& session);
iconfile::Result<iconfile::Bytes> FamilyFileBytes(EditSession& session, core::FamilyKind kind);

}  // namespace gw::tools
