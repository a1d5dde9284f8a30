#include "effects/filters.h"

#include <algorithm>

#include "core/rounding.h"

namespace gw::effects {

using core::FloorDiv;
using core::RoundHalfEven;

namespace {

struct Rgb3 {
    int r, g, b;
};

Rgb3 Split(core::Color c) { return Rgb3{core::Red(c), core::Green(c), core::Blue(c)}; }

// A block pixel: its channels, or those of the value -1 past the image edge.
Rgb3 ReadBlockPixel(const core::Image& image, int x, int y) {
    return image.contains(x, y) ? Split(image.pixel(x, y)) : Rgb3{-1, 0, 0};
}

// First block column (x0, x0 + 2, ...) whose block reaches column 0, so that
// blocks lying wholly left of the image are skipped without visiting them.
int FirstBlockStart(int start) {
    if (start >= -1) return start;
    const int skip = (-1 - start + 1) / 2;
    return start + 2 * skip;
}

// Calls block(x, y) for every 2 x 2 block of the region that touches the image.
template <class Block>
void ForEachBlock(const core::Image& image, const Region& region, Block&& block) {
    if (region.empty()) return;
    const int xEnd = std::min(region.x1, image.width() - 1);
    const int yEnd = std::min(region.y1, image.height() - 1);
    for (int x = FirstBlockStart(region.x0); x <= xEnd; x += 2)
        for (int y = FirstBlockStart(region.y0); y <= yEnd; y += 2) block(x, y);
}

// Calls fn(x, y) for every pixel of the region inside the image, columns outer.
template <class Fn>
void ForEachPixel(const core::Image& image, const Region& region, Fn&& fn) {
    const int xa = std::max(region.x0, 0), xb = std::min(region.x1, image.width() - 1);
    const int ya = std::max(region.y0, 0), yb = std::min(region.y1, image.height() - 1);
    for (int x = xa; x <= xb; ++x)
        for (int y = ya; y <= yb; ++y) fn(x, y);
}

struct Block {
    int xs[4];
    int ys[4];
    Rgb3 px[4];
    Rgb3 mean;  // per channel: sum div 4
};

Block ReadBlock(const core::Image& image, int x, int y) {
    Block blk{{x, x, x + 1, x + 1}, {y, y + 1, y, y + 1}, {}, {}};
    int sr = 0, sg = 0, sb = 0;
    for (int k = 0; k < 4; ++k) {
        blk.px[k] = ReadBlockPixel(image, blk.xs[k], blk.ys[k]);
        sr += blk.px[k].r;
        sg += blk.px[k].g;
        sb += blk.px[k].b;
    }
    blk.mean = Rgb3{FloorDiv(sr, 4), FloorDiv(sg, 4), FloorDiv(sb, 4)};
    return blk;
}

int BlurChannel(int own, int mean) { return std::clamp(FloorDiv(own + mean, 2), 0, 255); }

}  // namespace

void Gray(core::Image& image, const Region& region) {
    ForEachPixel(image, region, [&](int x, int y) {
        const Rgb3 c = Split(image.pixel(x, y));
        const int g = (c.r + c.g + c.b) / 3;
        image.setPixel(x, y, core::Rgb(g, g, g));
    });
}

void Inverse(core::Image& image, const Region& region, core::Color transparent) {
    ForEachPixel(image, region, [&](int x, int y) {
        const core::Color p = image.pixel(x, y);
        if (p == transparent) return;
        const Rgb3 c = Split(p);
        image.setPixel(x, y, core::Rgb(255 - c.r, 255 - c.g, 255 - c.b));
    });
}

void Blur(core::Image& image, const Region& region) {
    ForEachBlock(image, region, [&](int x, int y) {
        const Block blk = ReadBlock(image, x, y);
        for (int k = 0; k < 4; ++k) {
            if (!image.contains(blk.xs[k], blk.ys[k])) continue;
            image.setPixel(blk.xs[k], blk.ys[k],
                           core::Rgb(BlurChannel(blk.px[k].r, blk.mean.r), BlurChannel(blk.px[k].g, blk.mean.g),
                                     BlurChannel(blk.px[k].b, blk.mean.b)));
        }
    });
}

void Sharpen(core::Image& image, const Region& region, core::Color transparent) {
    ForEachBlock(image, region, [&](int x, int y) {
        const Block blk = ReadBlock(image, x, y);
        for (int k = 0; k < 4; ++k) {
            if (image.contains(blk.xs[k], blk.ys[k]) && image.pixel(blk.xs[k], blk.ys[k]) == transparent) return;
        }
        for (int k = 0; k < 4; ++k) {
            if (!image.contains(blk.xs[k], blk.ys[k])) continue;
            image.setPixel(blk.xs[k], blk.ys[k],
                           StretchRgb(2 * blk.px[k].r - blk.mean.r, 2 * blk.px[k].g - blk.mean.g,
                                      2 * blk.px[k].b - blk.mean.b));
        }
    });
}

core::Color StretchRgb(int r, int g, int b) {
    auto inRange = [](int v) { return v >= 0 && v <= 255; };
    if (inRange(r) && inRange(g) && inRange(b)) return core::Rgb(r, g, b);
    int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    if (lo < 0) {
        r -= lo;
        g -= lo;
        b -= lo;
        hi -= lo;
    }
    if (hi == 0) hi = 1;
    const double scale = 255.0 / hi;
    auto stretch = [&](int v) { return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(scale * v), 0, 255)); };
    return core::Rgb(stretch(r), stretch(g), stretch(b));
}

}  // namespace gw::effects
