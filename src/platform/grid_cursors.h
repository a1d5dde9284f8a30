#pragma once
// The grid's mouse pointers, one per group of tools:
//   0 pencil, line, flood fill, colour picker, colour changer (32 x 32)
//   1 eraser (24 x 24)
//   2 shapes and region selection (16 x 16)
//   3 not used (the standard arrow)
//   4 text (32 x 32)
// Every hot spot lies inside its picture, on the pixel the tool acts on.
#include <QCursor>

namespace gw::platform {

inline constexpr int kGridCursorCount = 5;

// The pointer of `slot`; the standard arrow for 3 and for slots out of range.
// Needs a QGuiApplication.
QCursor GridCursor(int slot);

}  // namespace gw::platform
