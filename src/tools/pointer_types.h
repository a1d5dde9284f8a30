#pragma once
// What the grid's pointer handlers receive and what they hand back.
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/geometry.h"
#include "tools/tool_list.h"

namespace gw::tools {

// The current tool; exactly one is active. The values come from the tool
// list, in tool-box order.
enum class Tool {
#define GW_TOOL_VALUE(name) name,
    GW_TOOL_LIST(GW_TOOL_VALUE)
#undef GW_TOOL_VALUE
};

#define GW_TOOL_COUNT_ONE(name) +1
inline constexpr int kToolCount = 0 GW_TOOL_LIST(GW_TOOL_COUNT_ONE);
#undef GW_TOOL_COUNT_ONE

// Mouse buttons as a bit set.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// One pointer event on the grid. For a press or release `buttons` is the
// button concerned; for a move, the buttons held (0 for none). x and y are
// grid units and may lie outside the grid while the pointer is captured.
struct PointerEvent {
    int buttons = kLeftButton;
    double x = 0;
    double y = 0;
};

// Values the tools read at the moment they paint.
struct ToolSettings {
    int brushRadius = 0;                             // 0..4
    core::Color leftColor = core::Rgb(255, 0, 0);    // colour of button value 1
    core::Color rightColor = core::Rgb(255, 255, 0); // colour of every other button value
    core::Color transparentColor = core::kDefaultTransparent;
    core::Color gridLineColor = core::kGridLineColor;  // kPinkBackground on a pink grid
    // The image keeps an alpha per pixel: the colours paint with their alpha,
    // and the transparent colour and the eraser paint clear pixels. Else the
    // colours paint opaque and the transparent colour keys transparency.
    bool paintsAlpha = false;
};

// What a stroke in `color` writes into the image.
constexpr core::Color PaintValue(const ToolSettings& settings, core::Color color) {
    if (!settings.paintsAlpha) return core::OpaqueColor(color);
    return color == settings.transparentColor ? core::kClearPixel : color;
}

enum class ColorBox { Left, Right };

// The rubber band laid over the grid while a shape is dragged, in grid units.
struct ShapePreview {
    enum class Kind { Line, Rectangle, Oval };
    Kind kind = Kind::Line;
    bool filled = false;
    // Line: from (x0, y0) to (x1, y1). Rectangle and oval: the box
    // left = x0, top = y0, width = x1 - x0, height = y1 - y0.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    core::Color color = 0;
    int penWidthPixels = 1;  // (2 * brushRadius + 1) * cellWidth screen pixels
};

// A press of the text tool: the caller opens the text dialog and draws the
// text with its top-left corner at (cellX - 1, cellY - 2).
struct TextRequest {
    int cellX = 0;
    int cellY = 0;
    core::Color color = 0;
};

// Cells already repainted into the image by a stroke; the grid repaints the
// interiors of exactly the cells of `stamps` (icon pixels, half-open) in
// `color`. `cells` is the smallest rectangle holding all of them: one stamp
// for a press, the stamps of the joining line for a move.
struct StampedCells {
    core::IntRect cells;
    core::Color color = 0;
    std::vector<core::IntRect> stamps;
};

struct PointerResult {
    std::optional<StampedCells> stamped;
    bool imageModified = false;   // set the unsaved-changes flag
    bool pushUndo = false;        // take an undo snapshot of the image
    bool repaintAll = false;      // redraw the whole grid from the image
    std::optional<ColorBox> picked;  // this colour box took pickedColor
    core::Color pickedColor = 0;
    enum class PreviewChange { None, Show, Hide };
    PreviewChange preview = PreviewChange::None;
    ShapePreview previewShape;       // valid with PreviewChange::Show
    std::optional<TextRequest> text;
    bool readoutsChanged = false;    // every move, press and release step: new texts below
    std::string positionReadout;
    std::string colorReadout;

    // The region selection and the floating picture (tools/selection.h).
    bool selectionChanged = false;      // frame, lifted copy or floating picture changed: repaint the grid
    bool enteredSelectionMode = false;  // the Region tool is now the tool: show its marker and cursor
                                        // (the selection itself has already been reset)
    bool handCursor = false;            // the pointer is over the floating picture: show the hand
    bool contextMenu = false;           // open the selection's context menu at the pointer
    std::optional<int> message;         // show this message in a box with an OK button
};

}  // namespace gw::tools
