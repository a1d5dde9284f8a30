#pragma once
// Reading one image of an input file for a command: the image chosen by
// --entry or --size (or the best fit), refused by its header size before
// anything is decoded when it exceeds what the command can use.
#include <optional>
#include <string>
#include <vector>

#include "gwtool/option_values.h"
#include "iconfile/byte_io.h"
#include "iconfile/limits.h"
#include "iconfile/picture.h"
#include "iconfile/probe.h"
#include "iconfile/result.h"

namespace gw::gwtool {

struct EntryChoice {
    std::optional<int> entry;  // --entry N, counted from 1
    std::optional<core::Size> size;  // --size WxH: the image of that size
};

struct ChosenImage {
    std::size_t index = 0;           // of the image in its file, from 0
    iconfile::PictureProbe probe;    // its size and kind
};

// Every image of `data` (named `fileName` for the kind), from the headers.
iconfile::Result<std::vector<iconfile::PictureProbe>> ListImages(iconfile::ByteSpan data, const std::string& fileName);

// The image of `data` (named `fileName` for the kind) that `choice` asks
// for; without a choice the best fit: the largest image within `limits`,
// of more bits per pixel on a tie, the first of equals. Pictures other than
// icons and cursors hold one image.
iconfile::Result<ChosenImage> ChooseImage(iconfile::ByteSpan data, const std::string& fileName,
                                          const EntryChoice& choice, const iconfile::DecodeLimits& limits);

// Refuses the chosen image by its probed size when beyond `limits`
// ("picture is WxH pixels; at most ...").
iconfile::Status CheckChosenSize(const ChosenImage& chosen, const iconfile::DecodeLimits& limits);

// The chosen image, refused by its probed size when beyond `limits`, else decoded.
iconfile::Result<iconfile::Picture> DecodeChosen(iconfile::ByteSpan data, const std::string& fileName,
                                                 const ChosenImage& chosen, const iconfile::DecodeLimits& limits);

// The hot spot of a decoded cursor, moved inside the picture if it lies
// outside; nothing for any other picture.
std::optional<iconfile::HotSpot> CursorHotSpotOf(const iconfile::Picture& picture);

}  // namespace gw::gwtool
