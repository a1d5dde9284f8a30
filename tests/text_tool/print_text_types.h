/*
 * googletest calls these PrintTo overloads when a comparison of TextFont or FontPick fails,
 * printing a font as its quoted family, point size and set style flags.
 */
#pragma once
// Readable failure messages for the text tool's value types.
#include <ostream>

#include "app/TextFontDialog.h"
#include "platform/text_raster.h"

namespace gw::platform {
inline void PrintTo(const TextFont& f, std::ostream* os) {
    *os << '"' << f.family.toStdString() << "\" " << f.pointSize << "pt" << (f.bold ? " bold" : "")
        << (f.italic ? " italic" : "") << (f.underline ? " underline" : "") << (f.strikeOut ? " strikeout" : "");
}
}  // namespace gw::platform

// Switches back to decimal after the hex colour.
inline void PrintTo(const FontPick& p, std::ostream* os) {
    PrintTo(p.font, os);
    *os << " colour 0x" << std::hex << p.color << std::dec;
}
