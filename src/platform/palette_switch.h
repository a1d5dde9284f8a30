#pragma once
// A dark desktop, on demand: GLYPHWRIGHT_PALETTE=dark gives the application
// the Fusion style with a dark palette, as a dark desktop theme would, so the
// skin can be seen and tested under it on any machine (Xvfb, offscreen).
#include <QPalette>

namespace gw::platform {

QPalette DarkPalette();
// Applies GLYPHWRIGHT_PALETTE ("dark"; anything else leaves the desktop's).
void ApplyPaletteSwitch();

}  // namespace gw::platform
