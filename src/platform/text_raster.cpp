#include "platform/text_raster.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace gw::platform {

namespace {

// 96 dots per inch in the unit QImage keeps, so point-based metrics of the
// painter (pen widths of underline and strike-out) match the pixel size.
constexpr int kDotsPerMeter96 = 3780;

}  // namespace

int PixelSizeForPoints(double points) {
    if (!std::isfinite(points) || points <= 0) return 1;
    const double pixels = std::round(points * 96.0 / 72.0);
    if (pixels >= kMaxTextPixels) return kMaxTextPixels;
    return std::max(1, static_cast<int>(pixels));
}

QFont RasterFont(const TextFont& font) {
    QFont f(font.family);
    f.setPixelSize(PixelSizeForPoints(font.pointSize));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

QFont DisplayFont(const TextFont& font) {
    QFont f(font.family);
    f.setPointSizeF(std::clamp(std::isfinite(font.pointSize) ? font.pointSize : 8.0, 1.0, 1536.0));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

TextFont TextFontFrom(const QFont& font) {
    TextFont t;
    t.family = font.family();
    t.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    t.bold = font.weight() >= QFont::DemiBold;
    t.italic = font.style() != QFont::StyleNormal;
    t.underline = font.underline();
    t.strikeOut = font.strikeOut();
    return t;
}

bool TextMask::empty() const {
    return std::none_of(bits.begin(), bits.end(), [](std::uint8_t b) { return b != 0; });
}

TextMask RasterizeText(const QString& text, const TextFont& font, const QRect& area) {
    TextMask mask;
    if (text.isEmpty() || area.isEmpty()) return mask;

    QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) return mask;
    canvas.setDotsPerMeterX(kDotsPerMeter96);
    canvas.setDotsPerMeterY(kDotsPerMeter96);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(QPen(Qt::black));
        p.setFont(RasterFont(font));
        p.translate(-area.left(), -area.top());
        // The line's top-left corner is the origin; the baseline lies one ascent below.
        p.drawText(QPoint(0, p.fontMetrics().ascent()), text);
    }

    // Smoothing is off, so coverage is all or nothing; the threshold keeps the
    // mask two-valued even if a renderer blends an edge anyway.
    mask.left = area.left();
    mask.top = area.top();
    mask.width = area.width();
    mask.height = area.height();
    mask.bits.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < mask.width; ++x)
            if (qAlpha(row[x]) >= 128)
                mask.bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) + static_cast<std::size_t>(x)] = 1;
    }
    return mask;
}

bool PlaceTextMask(const TextMask& mask, core::Image& image, int x, int y, core::Color color) {
    bool changed = false;
    for (int my = 0; my < mask.height; ++my) {
        const int iy = y + mask.top + my;
        if (iy < 0 || iy >= image.height()) continue;
        for (int mx = 0; mx < mask.width; ++mx) {
            const int ix = x + mask.left + mx;
            if (ix < 0 || ix >= image.width() || !mask.at(mx, my) || image.pixel(ix, iy) == color) continue;
            image.setPixel(ix, iy, color);
            changed = true;
        }
    }
    return changed;
}

bool DrawTextAt(core::Image& image, const QString& text, const TextFont& font, int cellX, int cellY,
                core::Color color) {
    // A press is never far off the grid; this keeps the offsets below from overflowing.
    constexpr int kFar = 1 << 20;
    if (cellX < -kFar || cellX > kFar || cellY < -kFar || cellY > kFar) return false;
    const int x = cellX - 1;
    const int y = cellY - 2;
    // Only the part of the line that can land in the image is rendered.
    const QRect area(-x, -y, image.width(), image.height());
    return PlaceTextMask(RasterizeText(text, font, area), image, x, y, color);
}

}  // namespace gw::platform
