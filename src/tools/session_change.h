#pragma once
// What an editing step changed, as bits of one notice to the session's
// listeners (the window parts that show the document).

namespace gw::tools {

inline constexpr unsigned kImageChanged = 1u << 0;    // pixels or size: redraw the grid and the actual-size view
inline constexpr unsigned kHistoryChanged = 1u << 1;  // undo or redo became available or not
inline constexpr unsigned kPathChanged = 1u << 2;     // the current file
inline constexpr unsigned kColorsChanged = 1u << 3;   // left, right or transparent colour
inline constexpr unsigned kToolChanged = 1u << 4;     // a tool was chosen
inline constexpr unsigned kModifiedChanged = 1u << 5; // the unsaved-changes mark was set or cleared
inline constexpr unsigned kSelectionChanged = 1u << 6; // the selection frame or the floating picture
inline constexpr unsigned kFamilyChanged = 1u << 7;    // the icon family's images, their forms or the current one

}  // namespace gw::tools
