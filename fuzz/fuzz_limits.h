#pragma once
// The fuzz targets decode with the limits the programs use (the defaults,
// the largest any caller passes), so they see what a hostile file costs a
// real caller; every path they reach takes these same limits.
#include "iconfile/limits.h"
#include "iconfile/picture.h"
#include "iconfile/probe.h"
#include "iconfile/result.h"

namespace gw::fuzz {

inline iconfile::DecodeLimits FuzzLimits() { return iconfile::DecodeLimits{}; }

// Stops the run on a broken property, so libFuzzer keeps the input.
inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// The probe and the decoder agree: a picture the probe refuses is never
// decoded, and a decoded picture has the size the probe gave.
inline void RequireProbeAgrees(const iconfile::Result<iconfile::PictureProbe>& probe,
                               const iconfile::Result<iconfile::Picture>& picture) {
    if (!picture) return;
    Require(probe.ok());
    Require(probe->width == picture->width() && probe->height == picture->height());
    Require(picture->mask.size() == picture->image.pixels().size());
    Require(picture->alpha.empty() || picture->alpha.size() == picture->mask.size());
}

}  // namespace gw::fuzz
