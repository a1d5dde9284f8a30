#pragma once
// The image of an icon group shown at a given size, as a desktop shows a
// program's icon: the image of exactly that size when there is one (the one
// with the most colours, i.e. the highest bit count), else the nearest
// larger image scaled down by area averaging, else the largest smaller one
// enlarged.
#include <cstddef>

#include "iconfile/picture.h"
#include "peicon/icon_groups.h"

namespace gw::peicon {

// Index of the image that best fits side x side; the group must not be empty.
// Ties go to the image stored first.
std::size_t ChooseImage(const IconGroup& group, int side);

// One image decoded: colour bits and mask (alpha below 128 is transparent;
// a pixel of alpha 128 or more keeps its colour unblended).
Result<iconfile::Picture> DecodeImage(const IconImage& image);

// The picture at width x height. Scaling down averages each target pixel's
// area of the source: the opaque share of that area decides its
// transparency (transparent below 128/255, as alpha), the opaque pixels'
// colours, weighted by their share, its colour. Scaling up repeats pixels.
iconfile::Picture ScaleToSize(const iconfile::Picture& picture, int width, int height);

// The group's image for side x side pixels, decoded and scaled.
Result<iconfile::Picture> GroupPicture(const IconGroup& group, int side);

// The display icon of a program file: its first icon group at side x side.
// An error when the file is not a program, is damaged, or holds no icon.
Result<iconfile::Picture> ProgramIcon(ByteSpan file, int side);
Result<iconfile::Picture> ProgramIcon(const PeFile& pe, int side);

}  // namespace gw::peicon
