#pragma once
// The tools side of an editing session: which tool is chosen (held by the
// pointer controller), the Region tool's selection, the brush width and the
// colours the mouse buttons paint with. Each change that a window
// shows is announced through the notice function it is given.
#include <functional>

#include "core/color.h"
#include "core/image.h"
#include "tools/pointer_controller.h"
#include "tools/selection.h"
#include "tools/tool_descriptors.h"

namespace gw::tools {

class ToolState {
public:
    using Notify = std::function<void(unsigned changes)>;
    using Record = std::function<void(const PointerResult& step)>;

    // `image` is the document's image; it must outlive the state.
    ToolState(core::Image& image, Notify notify);

    Tool tool() const { return pointer_.tool(); }
    PointerController& pointer() { return pointer_; }
    // The region selection and the floating picture, plugged into the
    // pointer controller's selection branches.
    Selection& selection() { return selection_; }
    const Selection& selection() const { return selection_; }
    const ToolSettings& settings() const { return pointer_.settings(); }

    // Hands the tool to the pointer controller (a stroke or drag in progress
    // stays as it is). The selection goes, a floating picture with it; the
    // Region tool starts selection mode.
    void select(Tool tool);
    // Cancel Select: the frame, the lifted copy and a floating picture go;
    // the tool stays.
    void cancelSelection();
    // After a step of the selection (tools/selection.h): the Region tool is
    // the tool again when the step restarted selection mode, keeping what the
    // step left (a pasted picture floats on). Returns the notices the step
    // calls for.
    unsigned followSelection(const PointerResult& result);
    // Records a selection step that changed the image while the tool changed
    // or the selection was cancelled (a lifted picture landing): its undo
    // snapshot and modified mark. Without it only the notices go out.
    void setRecorder(Record record) { record_ = std::move(record); }
    void setBrushRadius(int radius) { pointer_.settings().brushRadius = radius; }

    // Button value 1 sets the left colour, any other the right one.
    void setButtonColor(int button, core::Color color);
    // A colour from the colour dialog for button value `button` (1 left, any
    // other right). The transparent colour cannot be a drawing colour: it
    // becomes one step darker than the default transparent colour. The eraser
    // stops and its strokes paint in the chosen colours; the tool marker stays.
    void chooseDrawingColor(int button, core::Color color, core::Color transparent);

    // The document colours the tools paint with: the eraser's transparent
    // colour and the grid-line colour read back by the picker; and whether
    // the image keeps alpha (ToolSettings::paintsAlpha).
    void followDocument(core::Color transparent, core::Color gridBackground, bool paintsAlpha);

private:
    PointerController pointer_;
    Selection selection_;
    Notify notify_;
    Record record_;

    // Sends the notices of what a selection step left, with `changes`.
    void follow(const PointerResult& left, unsigned changes);
};

}  // namespace gw::tools
