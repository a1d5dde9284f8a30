#pragma once
// The region selection and the floating (pasted) picture live in the same
// pointer handlers as the drawing tools. They plug in through this
// interface; without it their branches do nothing.
#include "tools/pointer_types.h"

namespace gw::tools {

class SelectionHooks {
public:
    virtual ~SelectionHooks() = default;

    // A pasted picture floats over the grid and may be dragged.
    virtual bool floatingActive() const = 0;
    // A drag of the floating picture is in progress.
    virtual bool floatingDragging() const = 0;

    // Every move, before any tool branch (e.g. the hand cursor over the frame).
    virtual void hover(const PointerEvent& ev, PointerResult& out) = 0;

    virtual void floatingPress(const PointerEvent& ev, PointerResult& out) = 0;
    virtual void floatingMove(const PointerEvent& ev, PointerResult& out) = 0;
    virtual void floatingRelease(const PointerEvent& ev, PointerResult& out) = 0;

    virtual void regionPress(const PointerEvent& ev, PointerResult& out) = 0;
    virtual void regionMove(const PointerEvent& ev, PointerResult& out) = 0;
    virtual void regionRelease(const PointerEvent& ev, PointerResult& out) = 0;
};

}  // namespace gw::tools
