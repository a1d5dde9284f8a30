#pragma once
// Text drawn into an icon with hard edges: every glyph pixel takes exactly the
// chosen colour and nothing else is touched, so no blended colour enters the
// image. One line of text; sizes are points at 96 pixels per inch.
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/image.h"

namespace gw::platform {

struct TextFont {
    QString family;
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const TextFont&) const = default;
};

// Text is drawn at points * 96 / 72 pixels to the em, rounded half away from
// zero (8 points give 11 pixels), and at least 1. Sizes past kMaxTextPixels are
// cut to it so one press cannot ask the renderer for a glyph of any size.
inline constexpr int kMaxTextPixels = 2048;
int PixelSizeForPoints(double points);

// The font the text is rasterised with: pixel size as above, no smoothing,
// full hinting, no kerning.
QFont RasterFont(const TextFont& font);
// Conversions for font pickers and text boxes, in points. Bold means a weight
// of DemiBold or heavier.
QFont DisplayFont(const TextFont& font);
TextFont TextFontFrom(const QFont& font);

// Glyph pixels of one line of text. Coordinates are relative to the top-left
// corner of the line (the top of its ascent, the left of its first advance);
// the mask covers the rectangle (left, top, width, height) of that space.
struct TextMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;  // row-major, 1 = glyph pixel

    bool at(int x, int y) const {  // mask-relative, unchecked
        return bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    }
    bool empty() const;  // no glyph pixel at all
};

// Renders `text` and keeps only the part inside `area` (line coordinates), so
// the work and memory are bounded by the area, not by the text.
TextMask RasterizeText(const QString& text, const TextFont& font, const QRect& area);

// Sets the glyph pixels of `mask` to `color`, with the line's top-left corner
// at image pixel (x, y); pixels outside the image are dropped. True when some
// pixel changed its value.
bool PlaceTextMask(const TextMask& mask, core::Image& image, int x, int y, core::Color color);

// The text tool: draws `text` with its top-left corner at
// (cellX - 1, cellY - 2), clipped to the image. True when some pixel changed.
bool DrawTextAt(core::Image& image, const QString& text, const TextFont& font, int cellX, int cellY,
                core::Color color);

}  // namespace gw::platform
