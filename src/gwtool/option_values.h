#pragma once
// Values of gwtool options written as text: colours, hot spots, sizes and
// output kinds. Each returns nothing for text it does not accept.
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/size.h"
#include "iconfile/picture.h"
#include "iconfile/write_icon.h"
#include "import/area.h"

namespace gw::gwtool {

enum class OutputKind { Icon, Cursor, Bitmap, Png };

// "ico", "cur", "bmp" or "png" (any case), from --to or a file name's extension.
std::optional<OutputKind> OutputKindFromName(std::string name);
std::optional<OutputKind> OutputKindOfPath(const std::string& path);
const char* ExtensionOf(OutputKind kind);

// RRGGBB in hexadecimal, with or without a leading '#'.
std::optional<core::Color> ParseColour(std::string text);
// X,Y with each 0 to 65535.
std::optional<iconfile::HotSpot> ParseHotSpot(const std::string& text);

// WxH (or a single N for NxN), each 1 to `maxSide`: by default the largest
// side an icon is written with; the size of an image to pick may be as large
// as an icon image read (iconfile::kIconImageLimits).
std::optional<core::Size> ParseSize(const std::string& text, int maxSide = iconfile::kMaxIconSide);
// N,N,... each 1 to 256, as square sizes.
std::optional<std::vector<core::Size>> ParseSizeList(const std::string& text);
std::string FormatSize(int width, int height);
// X,Y,W,H with X and Y at least 0, W and H at least 1.
std::optional<import::PixelArea> ParseArea(const std::string& text);

}  // namespace gw::gwtool
