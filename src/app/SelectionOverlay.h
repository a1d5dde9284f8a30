#pragma once
// Draws the region selection over the zoomed grid (in the grid widget's
// pixels): the floating picture, each opaque pixel covering its whole cell
// grid lines included while transparent ones leave the grid showing, and the
// selection frame as an outline that inverts what is under it, dotted or
// dash-dotted as the crawl timer has it. The lifted copy of a finished
// selection looks exactly like the grid beneath it, so nothing is drawn for
// it; it only catches clicks.
#include "core/geometry.h"

class QPainter;

namespace gw::tools {
class Selection;
}

// `geometry` is that of the grid as shown (its zoom).
void PaintSelectionOverlay(QPainter& painter, const gw::tools::Selection& selection,
                           const gw::core::GridGeometry& geometry);
