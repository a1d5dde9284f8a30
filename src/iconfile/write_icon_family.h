#pragma once
// Writing an icon family back to an .ico or .cur: every image in its own
// stored form, in the family's order. An image still holding the entry it
// was read from is written as exactly those directory fields and bytes; the
// others are encoded as write_icon_set.h says (a family of one bitmap image
// of 1, 4, 8 or 24 bits is exactly the file WriteIconFile writes).
#include "core/color.h"
#include "core/icon_family.h"
#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// `transparent` is the key colour of images below 32 bits. An error names
// the image at fault: an empty family, a changed image beyond 256 pixels a
// side, a hot spot off its image.
Result<Bytes> WriteIconFamily(const core::IconFamily& family, core::Color transparent);

// `image` stored as `form` and read back: the pixels a save in that form
// keeps (the depth's palette, the key colour's clearness below 32 bits), its
// hot spot, no stored entry. An error for images beyond 256 pixels a side.
Result<core::FamilyImage> ReformattedImage(const core::FamilyImage& image, core::StoredForm form,
                                           core::Color transparent);

}  // namespace gw::iconfile
