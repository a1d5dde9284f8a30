#pragma once
// What the grid shows after a pointer event beyond what the session's
// notices repaint: the cells a stroke repainted, the rubber band, the
// read-outs, the cursor, and the dialogs, menus and messages the event asks
// the window to open.
#include <optional>
#include <string>

#include "tools/pointer_types.h"

namespace gw::tools {

struct GridFeedback {
    using PreviewChange = PointerResult::PreviewChange;
    std::optional<StampedCells> stamped;
    PreviewChange preview = PreviewChange::None;
    ShapePreview previewShape;  // valid with PreviewChange::Show
    std::optional<TextRequest> text;
    bool readoutsChanged = false;
    std::string positionReadout;
    std::string colorReadout;
    bool handCursor = false;   // the pointer is over the floating picture
    bool contextMenu = false;  // open the selection's context menu at the pointer
    std::optional<int> message;  // show this message in a box with an OK button
};

}  // namespace gw::tools
