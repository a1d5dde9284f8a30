#pragma once
// An Xcursor file as a cursor family: one image per nominal size, and for an
// animated file every step of each size with its delay, in the shape the
// animated-cursor writer takes (one picture a step, shown for a time).
#include <cstdint>
#include <vector>

#include "anicursor/xcursor_reader.h"
#include "core/icon_family.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

struct XcursorStep {
    core::FamilyImage image;     // straight RGBA, 32 bits, hot spot inside the image
    std::uint32_t delayMs = 0;   // as stored; 0 for a still pointer
};

struct XcursorSizeSteps {
    std::uint32_t nominalSize = 0;
    std::vector<XcursorStep> steps;  // in play order (the file's table order); at least one
};

struct XcursorFamily {
    // Kind Cursor: per nominal size its first image, smallest size first.
    core::IconFamily family;
    // The same sizes in the same order, each with all of its steps.
    std::vector<XcursorSizeSteps> sizes;

    // Whether any size holds more than one image, so the file plays as an animation.
    bool animated() const;
};

// The hot spot an entry stores, moved inside its image as the desktop's
// readers keep it.
core::FamilyHotSpot XcursorHotSpot(const XcursorEntry& entry);

// Every image of the file decoded (ListXcursorImages checks the table and
// headers first), grouped by nominal size.
iconfile::Result<XcursorFamily> ReadXcursorFamily(iconfile::ByteSpan data, const XcursorReadLimits& limits = {});

}  // namespace gw::anicursor
