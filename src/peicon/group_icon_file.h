#pragma once
// An icon group written as an icon file of several images: the directory
// takes each image's width, height, colour count, planes and bit count from
// the group entry and its size from the RT_ICON resource, whose bytes follow
// unchanged.
#include "peicon/icon_groups.h"

namespace gw::peicon {

// The bytes of the group's icon file, worked out without building it. An
// error when the group holds no image or the file would pass kMaxGroupFileBytes.
Result<std::uint64_t> IconFileSizeOfGroup(const IconGroup& group);

// The file; fails as IconFileSizeOfGroup does.
Result<Bytes> IconFileOfGroup(const IconGroup& group);

}  // namespace gw::peicon
