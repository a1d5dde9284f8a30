/*
 * Applies the colour filters to a region in exact integer arithmetic. Gray and Inverse visit pixel
 * by pixel through ForEachPixel. Blur and Sharpen visit 2 x 2 blocks through ForEachBlock, and
 * each block takes one of two paths. A fully opaque block goes through Block and ReadBlock with
 * plain channels, where pixels past the edge count as a sentinel. Any other block goes through
 * PremultipliedBlock and ApplyPremultiplied using only its in-image pixels. Sharpen's out-of-range
 * channels are brought back by StretchRgb.
 */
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
    // Past-edge pixels still count in an opaque block's sums, so the -1 pulls an edge block's red
    // mean down.
    return image.contains(x, y) ? Split(image.pixel(x, y)) : Rgb3{-1, 0, 0};
}

// First block column (x0, x0 + 2, ...) whose block reaches column 0, so that
// blocks lying wholly left of the image are skipped without visiting them.
int FirstBlockStart(int start) {
    // Start -6 skips 3 blocks and lands on 0. Start -5 skips 2 and lands on -1, whose block still
    // covers column 0.
    if (start >= -1) return start;
    const int skip = (-1 - start + 1) / 2;
    return start + 2 * skip;
}

// Calls block(x, y) for every 2 x 2 block of the region that touches the image.
template <class Block>
void ForEachBlock(const core::Image& image, const Region& region, Block&& block) {
    if (region.empty()) return;
    // Blocks may start on the last image column; such a block reaches past the edge, and its
    // outside pixels are skipped when writing.
    const int xEnd = std::min(region.x1, image.width() - 1);
    const int yEnd = std::min(region.y1, image.height() - 1);
    // Blocks lie 2 apart and never overlap, so writing one block cannot change what a later block
    // reads. That is how every result comes from the image as it was.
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

// Positions are in the order (x, y), (x, y + 1), (x + 1, y), (x + 1, y + 1), matching px.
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
    // Floor division matters when sentinels make a red sum negative: -3 gives -1 where plain /
    // would give 0.
    blk.mean = Rgb3{FloorDiv(sr, 4), FloorDiv(sg, 4), FloorDiv(sb, 4)};
    return blk;
}

// The clamp catches results pushed below 0 by a negative red mean: own 0 and mean -1 give -1,
// which becomes 0.
int BlurChannel(int own, int mean) { return std::clamp(FloorDiv(own + mean, 2), 0, 255); }

// A pixel's alpha and its channels multiplied by it, exactly.
struct Premultiplied {
    int r, g, b, a;
};

Premultiplied Premultiply(core::Color c) {
    const int a = core::Alpha(c);
    return Premultiplied{core::Red(c) * a, core::Green(c) * a, core::Blue(c) * a, a};
}

// The block's pixels inside the image, premultiplied, with their means.
struct PremultipliedBlock {
    // Only pixels inside the image are stored, in slots 0 to count - 1; the remaining slots stay
    // unset.
    int count = 0;
    int xs[4];
    int ys[4];
    Premultiplied px[4];
    Premultiplied mean;
};

// Whether every pixel of the block inside the image is opaque.
bool IsOpaqueBlock(const core::Image& image, int x, int y) {
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy)
            if (image.contains(x + dx, y + dy) && !core::IsOpaque(image.pixel(x + dx, y + dy))) return false;
    return true;
}

PremultipliedBlock ReadPremultipliedBlock(const core::Image& image, int x, int y) {
    PremultipliedBlock blk;
    Premultiplied sum{0, 0, 0, 0};
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) {
            if (!image.contains(x + dx, y + dy)) continue;
            const Premultiplied p = Premultiply(image.pixel(x + dx, y + dy));
            blk.xs[blk.count] = x + dx;
            blk.ys[blk.count] = y + dy;
            blk.px[blk.count++] = p;
            sum = Premultiplied{sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
    const int n = blk.count;
    blk.mean = Premultiplied{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    return blk;
}

core::Color BlurPremultiplied(const Premultiplied& own, const Premultiplied& mean) {
    // Example: an opaque red pixel (p = 65025) whose block mean is A = 127 and P = 32512 gets a =
    // 191 and red 48768 / 191, capped at 255. It stays red instead of darkening toward the clear
    // pixel.
    const int a = (own.a + mean.a) / 2;
    if (a == 0) return core::kClearPixel;
    auto channel = [a](int p, int pMean) { return std::min(255, (p + pMean) / 2 / a); };
    return core::Rgba(channel(own.r, mean.r), channel(own.g, mean.g), channel(own.b, mean.b), a);
}

// Division rounding toward plus infinity (divisor > 0).
int CeilingDiv(int a, int b) { return -FloorDiv(-a, b); }

core::Color SharpenPremultiplied(const Premultiplied& own, const Premultiplied& mean) {
    // Before the clamp, alpha can pass 255: own 255 and mean 100 give 410.
    const int a = std::clamp(2 * own.a - mean.a, 0, 255);
    if (a == 0) return core::kClearPixel;
    // Channel results can be negative or above 255; StretchRgb brings the three back into range
    // together.
    auto channel = [a](int p, int pMean) { return CeilingDiv(2 * p - pMean, a); };
    return core::WithAlpha(StretchRgb(channel(own.r, mean.r), channel(own.g, mean.g), channel(own.b, mean.b)), a);
}

// Writes fn(own, mean) to every pixel of a premultiplied block.
template <class Fn>
void ApplyPremultiplied(core::Image& image, int x, int y, Fn&& fn) {
    // The whole block is read before any of its pixels is written, so every pixel uses the old
    // mean.
    const PremultipliedBlock blk = ReadPremultipliedBlock(image, x, y);
    for (int k = 0; k < blk.count; ++k) image.setPixel(blk.xs[k], blk.ys[k], fn(blk.px[k], blk.mean));
}

}  // namespace

void Gray(core::Image& image, const Region& region) {
    ForEachPixel(image, region, [&](int x, int y) {
        const core::Color p = image.pixel(x, y);
        const Rgb3 c = Split(p);
        // Division rounds down: (10, 10, 11) gives 10.
        const int g = (c.r + c.g + c.b) / 3;
        image.setPixel(x, y, core::WithAlpha(core::Rgb(g, g, g), core::Alpha(p)));
    });
}

void Inverse(core::Image& image, const Region& region, std::optional<core::Color> transparent) {
    ForEachPixel(image, region, [&](int x, int y) {
        const core::Color p = image.pixel(x, y);
        // A colour never equals an empty optional, so in images with alpha every pixel is
        // inverted, alpha-0 pixels included.
        if (p == transparent) return;
        const Rgb3 c = Split(p);
        image.setPixel(x, y, core::WithAlpha(core::Rgb(255 - c.r, 255 - c.g, 255 - c.b), core::Alpha(p)));
    });
}

void Blur(core::Image& image, const Region& region) {
    ForEachBlock(image, region, [&](int x, int y) {
        // A single non-opaque pixel inside the image sends the whole block down the premultiplied
        // path.
        if (!IsOpaqueBlock(image, x, y)) {
            ApplyPremultiplied(image, x, y, &BlurPremultiplied);
            return;
        }
        const Block blk = ReadBlock(image, x, y);
        for (int k = 0; k < 4; ++k) {
            if (!image.contains(blk.xs[k], blk.ys[k])) continue;
            image.setPixel(blk.xs[k], blk.ys[k],
                           core::Rgb(BlurChannel(blk.px[k].r, blk.mean.r), BlurChannel(blk.px[k].g, blk.mean.g),
                                     BlurChannel(blk.px[k].b, blk.mean.b)));
        }
    });
}

void Sharpen(core::Image& image, const Region& region, std::optional<core::Color> transparent) {
    ForEachBlock(image, region, [&](int x, int y) {
        const Block blk = ReadBlock(image, x, y);
        for (int k = 0; k < 4; ++k) {
            // This check runs before anything is written, so a keyed block is left wholly
            // untouched.
            if (image.contains(blk.xs[k], blk.ys[k]) && image.pixel(blk.xs[k], blk.ys[k]) == transparent) return;
        }
        if (!IsOpaqueBlock(image, x, y)) {
            ApplyPremultiplied(image, x, y, &SharpenPremultiplied);
            return;
        }
        for (int k = 0; k < 4; ++k) {
            if (!image.contains(blk.xs[k], blk.ys[k])) continue;
            // A value such as 2 * 255 - 0 = 510 is not clamped per channel; StretchRgb rescales
            // the whole pixel.
            image.setPixel(blk.xs[k], blk.ys[k],
                           StretchRgb(2 * blk.px[k].r - blk.mean.r, 2 * blk.px[k].g - blk.mean.g,
                                      2 * blk.px[k].b - blk.mean.b));
        }
    });
}

core::Color StretchRgb(int r, int g, int b) {
    auto inRange = [](int v) { return v >= 0 && v <= 255; };
    // The common in-range case returns the channels unchanged, with no rounding.
    if (inRange(r) && inRange(g) && inRange(b)) return core::Rgb(r, g, b);
    int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    if (lo < 0) {
        r -= lo;
        g -= lo;
        b -= lo;
        hi -= lo;
    }
    // This guard is reached only when all three channels are equal and negative. (-5, -5, -5)
    // shifts to (0, 0, 0), so hi is set to 1 to avoid dividing by zero, and the result is black.
    if (hi == 0) hi = 1;
    const double scale = 255.0 / hi;
    // Example: (300, -20, 100) shifts to (320, 0, 120) and scales by 255 / 320, giving (255, 0,
    // 96), since 95.625 rounds to 96.
    auto stretch = [&](int v) { return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(scale * v), 0, 255)); };
    return core::Rgb(stretch(r), stretch(g), stretch(b));
}

}  // namespace gw::effects
