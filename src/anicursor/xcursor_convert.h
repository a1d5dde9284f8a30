#pragma once
// Windows pointers turned into Xcursor images.
#include <vector>

#include "anicursor/ani_reader.h"
#include "anicursor/xcursor_writer.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

// One animation per nominal size found in the frames, smallest size first,
// as Xcursor files hold them: per size one image per step, in step order,
// each the frame's image of that size with its own hot spot and the step's
// rate as a delay (RateToMilliseconds). Of a frame's images of one size the
// one with the most bits per pixel is used; a frame without the size lends
// its image of the nearest size. The file they make is weighed before any
// frame is copied: past kMaxXcursorBytes it is an error.
iconfile::Result<std::vector<XcursorImage>> XcursorImagesFromAni(const AniCursor& ani);

// The images of a cursor or icon file (any case of .cur or .ico) or of an
// animated cursor (.ani), told apart by content. A cursor or icon gives one
// still image per size it holds; where two images share a nominal size (they
// would play as an animation) the one with more bits per pixel is kept.
// Icons point with their middle. Frames obey `limits` as ReadAni's do.
iconfile::Result<std::vector<XcursorImage>> XcursorImagesFromFile(iconfile::ByteSpan data,
                                                                  const AniLimits& limits = {});

}  // namespace gw::anicursor
