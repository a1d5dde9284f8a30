// The session's pointer steps: the pointer controller's work applied to the
// document, and what is left for the grid to show.
#include "tools/edit_session.h"

namespace gw::tools {

namespace {

// Takes the result by value so the readout strings can be moved. Only grid-facing fields are
// copied; the document effects (snapshot, modified mark, picked colour) were already applied by
// applyPointerResult.
GridFeedback FeedbackOf(PointerResult result) {
    GridFeedback out;
    out.stamped = result.stamped;
    out.preview = result.preview;
    out.previewShape = result.previewShape;
    out.text = result.text;
    out.readoutsChanged = result.readoutsChanged;
    out.positionReadout = std::move(result.positionReadout);
    out.colorReadout = std::move(result.colorReadout);
    out.handCursor = result.handCursor;
    out.contextMenu = result.contextMenu;
    out.message = result.message;
    return out;
}

}  // namespace

GridFeedback EditSession::press(const PointerEvent& ev) {
    // The lift rule is refreshed on each press because the image's size or alpha may have changed
    // since the last one. move and release keep the rule set at press time.
    tools_.selection().setLiftRule(liftRule());
    PointerResult result = tools_.pointer().press(ev);
    // The result is applied before it is moved into the feedback, because moving empties its
    // readout strings.
    applyPointerResult(result);
    return FeedbackOf(std::move(result));
}

GridFeedback EditSession::move(const PointerEvent& ev) {
    PointerResult result = tools_.pointer().move(ev);
    applyPointerResult(result);
    return FeedbackOf(std::move(result));
}

GridFeedback EditSession::release(const PointerEvent& ev) {
    PointerResult result = tools_.pointer().release(ev);
    applyPointerResult(result);
    return FeedbackOf(std::move(result));
}

void EditSession::placeText(const std::function<bool(core::Image&)>& draw) {
    if (draw(document_.image())) finishEdit();
}

}  // namespace gw::tools
