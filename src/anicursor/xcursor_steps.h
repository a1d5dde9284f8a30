#pragma once
// The steps of one size of an animated Xcursor as the animated-cursor
// writer takes its frames: one Windows cursor file a step, and one interval
// for all of them.
#include <cstdint>
#include <string>
#include <vector>

#include "anicursor/xcursor_family.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct StepCursorFile {
    std::string name;       // "frame-01.cur", numbered in play order
    iconfile::Bytes bytes;  // a cursor of the step's 32-bit image and hot spot
};

iconfile::Result<std::vector<StepCursorFile>> StepCursorFiles(const XcursorSizeSteps& size);

// The interval the writer shows every frame for: the delay most steps have
// (the earliest of equally common ones), at least 1 ms.
std::uint32_t CommonDelayMs(const XcursorSizeSteps& size);

// Whether the steps' delays differ, so one interval changes the timing.
bool DelaysDiffer(const XcursorSizeSteps& size);

}  // namespace gw::anicursor
