/*
 * Shrinks or enlarges an RGBA image by area averaging, and moves a hot spot to the matching pixel
 * of another size. Spans works out once per axis, for each target column or row, the first source
 * pixel it touches and how much of each touched source pixel it covers. ResizeByArea multiplies an
 * x span by a y span to weight each source pixel, sums colour times alpha times weight, and
 * divides back by the summed alpha.
 */
#include "iconfile/area_resize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gw::iconfile {
namespace {

// How much of each source pixel along one axis falls into each target pixel.
struct Span {
    int first = 0;
    std::vector<double> weights;  // for source pixels first, first + 1, ...
};

// Each target pixel covers [t * scale, (t + 1) * scale) of the source. From 3 to 2: scale is 1.5,
// target 0 gets first 0 and weights {1, 0.5}, and target 1 gets first 1 and weights {0.5, 1}. Each
// span's weights add up to scale.
std::vector<Span> Spans(int sourceSize, int targetSize) {
    std::vector<Span> spans(static_cast<std::size_t>(targetSize));
    const double scale = static_cast<double>(sourceSize) / targetSize;
    for (int t = 0; t < targetSize; ++t) {
        const double start = t * scale, end = (t + 1) * scale;
        Span& span = spans[static_cast<std::size_t>(t)];
        span.first = static_cast<int>(std::floor(start));
        for (int s = span.first; s < sourceSize && s < end; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
            // A zero is still pushed, so weights[i] keeps standing for source pixel first + i.
            span.weights.push_back(covered > 0 ? covered : 0);
        }
    }
    return spans;
}

}  // namespace

RgbaImage ResizeByArea(const RgbaImage& source, int width, int height) {
    // The same size returns the source unchanged.
    if (source.width == width && source.height == height) return source;
    const std::vector<Span> xs = Spans(source.width, width), ys = Spans(source.height, height);
    RgbaImage out(width, height);
    for (int ty = 0; ty < height; ++ty) {
        const Span& sy = ys[static_cast<std::size_t>(ty)];
        for (int tx = 0; tx < width; ++tx) {
            const Span& sx = xs[static_cast<std::size_t>(tx)];
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            for (std::size_t j = 0; j < sy.weights.size(); ++j) {
                for (std::size_t i = 0; i < sx.weights.size(); ++i) {
                    const double w = sy.weights[j] * sx.weights[i];
                    const Rgba p = source.at(sx.first + static_cast<int>(i), sy.first + static_cast<int>(j));
                    const double pa = AlphaOf(p) * w;
                    r += core::Red(p) * pa;
                    g += core::Green(p) * pa;
                    b += core::Blue(p) * pa;
                    a += pa;
                    area += w;
                }
            }
            if (a <= 0) continue;  // wholly clear: transparent black
            const auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
            // Colour is the alpha-weighted mean, so a clear pixel adds nothing to it; alpha is the
            // mean weighted by coverage. Take half opaque red and half clear, with alphas 255 and
            // 0 and weights 0.5 each: a = 127.5, r / a = 255, and alpha rounds to 128.
            out.at(tx, ty) = MakeRgba(core::Rgb(channel(r / a), channel(g / a), channel(b / a)), channel(a / area));
        }
    }
    return out;
}

HotSpot ScaledHotSpot(HotSpot spot, int fromWidth, int fromHeight, int toWidth, int toHeight) {
    const auto scale = [](int v, int from, int to) {
        // The 64-bit product keeps (2v + 1) * to from overflowing int, and min caps a spot at or
        // past the old edge. 31 of 32 into 16: 63 * 16 / 64 = 15.
        return std::min(to - 1, static_cast<int>((2 * static_cast<std::int64_t>(v) + 1) * to / (2 * static_cast<std::int64_t>(from))));
    };
    return {scale(spot.x, fromWidth, toWidth), scale(spot.y, fromHeight, toHeight)};
}

}  // namespace gw::iconfile
