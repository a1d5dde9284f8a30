#pragma once
// Taking the icon of any file (File > Extract, and a dropped or command-line
// file of a type the editor does not open as a picture): the document's side
// of it, beside the editing session. Where the icon comes from is the
// platform's business; these steps get the picture.
#include <string>

#include "iconfile/picture.h"

namespace gw::tools {

class EditSession;

// The side of the square image an extraction gives.
inline constexpr int kExtractedIconSide = 32;

// The picture an extraction puts into the document: kExtractedIconSide
// square, the icon at its top-left corner (a larger icon is cut, a smaller
// one leaves the rest transparent). Whatever the icon's mask leaves out is
// transparent with black colour bits, so it shows as the plain transparent
// colour whatever colour bits the icon carried there.
iconfile::Picture ExtractedIconPicture(const iconfile::Picture& icon);

// File > Extract once a file has been chosen: the image counts as saved, the
// history is emptied and a floating selection ends.
void StartExtraction(EditSession& session);

// The icon becomes the image, as an opened picture does: the size
// kExtractedIconSide square, transparent pixels in the transparent colour,
// the current path the source's with ".ico" for its extension, the pencil
// chosen, one undo snapshot on top of the history, not modified.
void TakeExtractedIcon(EditSession& session, const iconfile::Picture& icon, const std::string& sourcePath);

}  // namespace gw::tools
