/*
 * Turns line, rectangle and ellipse parameters into pixels through RasterShape, either drawn into
 * an image or listed as covered cells, with integer helpers for ellipse boxes and diameters.
 * Diameters are clamped to kMaxDiameter and products are formed in 64 bits, so a drag far outside
 * the grid stays bounded. CanCommitShape is the check a tool makes before DrawShape.
 */
#include "tools/shapes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gw::tools {

namespace {

// Bounds the work of a shape dragged far beyond the grid (the pointer stays
// captured outside it); no icon comes near this size.
constexpr int kMaxDiameter = 1 << 15;

// p / q rounded half to even, for p >= 0 and q > 0.
std::int64_t DivRoundHalfEven(std::int64_t p, std::int64_t q) {
    const std::int64_t quotient = p / q;
    const std::int64_t twice = 2 * (p % q);
    // 7/2: the quotient is 3 and twice the remainder is 2, which equals q; the quotient is odd, so
    // the result is 4. For 5/2 the quotient 2 is even, so it stays 2. For 7/3, 2 < 3, so the
    // result is 2.
    if (twice > q || (twice == q && (quotient & 1) != 0)) return quotient + 1;
    return quotient;
}

bool IsEllipse(ShapeKind k) { return k == ShapeKind::Ellipse || k == ShapeKind::FilledEllipse; }

}  // namespace

EllipseBox EllipseBoxFor(int cx, int cy, int diameterX, int diameterY) {
    diameterX = std::clamp(diameterX, 1, kMaxDiameter);
    diameterY = std::clamp(diameterY, 1, kMaxDiameter);
    // Diameter 4 around cx 10 spans 8..11; diameter 5 spans 8..12. An even diameter leans one cell
    // to the right.
    const int x0 = cx - diameterX / 2;
    const int y0 = cy - diameterY / 2;
    return EllipseBox{x0, y0, x0 + diameterX - 1, y0 + diameterY - 1};
}

int EllipseDiameterY(int w, int h, int i, int j) {
    // num = |w·(h+i)| and den = |w+j|. For example, w=10, h=6, i=0, j=0 gives 60/10 = 6. A zero
    // denominator gives 1, and every result lies in 1..kMaxDiameter.
    const std::int64_t num = std::llabs(std::int64_t{w} * (std::int64_t{h} + i));
    const std::int64_t den = std::llabs(std::int64_t{w} + j);
    if (den == 0) return 1;
    return static_cast<int>(std::clamp<std::int64_t>(DivRoundHalfEven(num, den), 1, kMaxDiameter));
}

bool CanCommitShape(const ShapeParameters& shape) {
    if (!IsEllipse(shape.kind)) return true;
    if (shape.width < 1) return false;
    // An outline ellipse must be wider than its clamped brush radius; a filled one needs only a
    // width of at least 1. The height is not checked.
    if (shape.kind == ShapeKind::Ellipse) return shape.width > std::clamp(shape.brushRadius, 0, kMaxBrushRadius);
    return true;
}

bool DrawShape(core::Image& image, const ShapeParameters& shape, core::Color color) {
    const core::IntRect clip{0, 0, image.width(), image.height()};
    // The clip is the image's bounds, and each plotted pixel is also clipped by setPixelClipped.
    return RasterShape(shape, clip, [&](int x, int y) { image.setPixelClipped(x, y, color); });
}

std::vector<core::CellPos> ShapePixels(const ShapeParameters& shape, int imageWidth, int imageHeight) {
    std::vector<core::CellPos> out;
    if (imageWidth <= 0 || imageHeight <= 0) return out;
    // The hit grid merges pixels plotted more than once and turns the result into row-major order.
    std::vector<unsigned char> hit(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight), 0);
    RasterShape(shape, core::IntRect{0, 0, imageWidth, imageHeight}, [&](int x, int y) {
        // Points outside the image are dropped here, so the index never leaves the grid.
        if (x >= 0 && y >= 0 && x < imageWidth && y < imageHeight)
            hit[static_cast<std::size_t>(y) * static_cast<std::size_t>(imageWidth) + static_cast<std::size_t>(x)] = 1;
    });
    for (int y = 0; y < imageHeight; ++y)
        for (int x = 0; x < imageWidth; ++x)
            if (hit[static_cast<std::size_t>(y) * static_cast<std::size_t>(imageWidth) + static_cast<std::size_t>(x)])
                out.push_back({x, y});
    return out;
}

}  // namespace gw::tools
