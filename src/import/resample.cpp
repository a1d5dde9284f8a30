#include "import/resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gw::import {
namespace {

// How the source pixels of one axis feed the target pixels: for source pixel
// s, the taps first[s] .. first[s + 1] - 1 name a target pixel and a weight.
// Every target pixel's weights add up to the same total.
struct AxisMap {
    std::vector<std::size_t> first;
    std::vector<int> target;
    std::vector<std::uint64_t> weight;
};

AxisMap MapAxis(int sourceCount, int targetCount) {
    AxisMap m;
    const auto n = static_cast<std::int64_t>(sourceCount);
    const auto t = static_cast<std::int64_t>(targetCount);
    m.first.reserve(static_cast<std::size_t>(n) + 1);
    if (t > n) {
        // Enlarging: every target pixel takes the source pixel under its centre.
        std::vector<std::vector<int>> users(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < t; ++i)
            users[static_cast<std::size_t>(((2 * i + 1) * n) / (2 * t))].push_back(static_cast<int>(i));
        for (const auto& u : users) {
            m.first.push_back(m.target.size());
            for (int i : u) {
                m.target.push_back(i);
                m.weight.push_back(1);
            }
        }
    } else {
        // Shrinking: in units of 1/t source pixels, target i covers
        // [i*n, (i+1)*n) and source s covers [s*t, (s+1)*t).
        for (std::int64_t s = 0; s < n; ++s) {
            m.first.push_back(m.target.size());
            const std::int64_t from = s * t, to = (s + 1) * t;
            for (std::int64_t i = from / n; i * n < to && i < t; ++i) {
                const std::int64_t overlap = std::min((i + 1) * n, to) - std::max(i * n, from);
                if (overlap <= 0) continue;
                m.target.push_back(static_cast<int>(i));
                m.weight.push_back(static_cast<std::uint64_t>(overlap));
            }
        }
    }
    m.first.push_back(m.target.size());
    return m;
}

// Weighted sums of the opaque pixels and the transparent weight.
struct Sums {
    std::uint64_t r = 0, g = 0, b = 0, opaque = 0, holes = 0;
    void add(const Sums& o, std::uint64_t w) {
        r += o.r * w;
        g += o.g * w;
        b += o.b * w;
        opaque += o.opaque * w;
        holes += o.holes * w;
    }
};

int Average(std::uint64_t sum, std::uint64_t weight) { return static_cast<int>((2 * sum + weight) / (2 * weight)); }

// An average of opaque pixels that happens to be the transparent colour
// would turn into a hole; one step of blue keeps it a colour.
core::Color OpaqueColor(int r, int g, int b, core::Color transparent) {
    const core::Color c = core::Rgb(r, g, b);
    if (c != transparent) return c;
    return core::Rgb(r, g, b < 255 ? b + 1 : b - 1);
}

}  // namespace

core::Image ResampleArea(const core::Image& source, const PixelArea& area, int width, int height,
                         core::Color transparent) {
    core::Image out(std::max(width, 0), std::max(height, 0), transparent);
    if (out.empty() || !AreaInside(area, source.width(), source.height())) return out;
    const AxisMap xs = MapAxis(area.width, out.width());
    const AxisMap ys = MapAxis(area.height, out.height());
    const std::size_t tw = static_cast<std::size_t>(out.width());

    std::vector<Sums> rows(tw * static_cast<std::size_t>(out.height()));
    std::vector<Sums> line(tw);
    for (int sy = 0; sy < area.height; ++sy) {
        const std::size_t y0 = ys.first[static_cast<std::size_t>(sy)], y1 = ys.first[static_cast<std::size_t>(sy) + 1];
        if (y0 == y1) continue;  // no target row samples this source row
        std::fill(line.begin(), line.end(), Sums{});
        const core::Color* px = source.data() +
                                static_cast<std::size_t>(area.top + sy) * static_cast<std::size_t>(source.width()) +
                                static_cast<std::size_t>(area.left);
        for (int sx = 0; sx < area.width; ++sx) {
            const core::Color c = px[sx];
            for (std::size_t k = xs.first[static_cast<std::size_t>(sx)]; k < xs.first[static_cast<std::size_t>(sx) + 1]; ++k) {
                Sums& s = line[static_cast<std::size_t>(xs.target[k])];
                const std::uint64_t w = xs.weight[k];
                if (c == transparent) {
                    s.holes += w;
                } else {
                    s.r += w * static_cast<std::uint64_t>(core::Red(c));
                    s.g += w * static_cast<std::uint64_t>(core::Green(c));
                    s.b += w * static_cast<std::uint64_t>(core::Blue(c));
                    s.opaque += w;
                }
            }
        }
        for (std::size_t k = y0; k < y1; ++k) {
            Sums* row = rows.data() + static_cast<std::size_t>(ys.target[k]) * tw;
            for (std::size_t i = 0; i < tw; ++i) row[i].add(line[i], ys.weight[k]);
        }
    }
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Sums& s = rows[static_cast<std::size_t>(y) * tw + static_cast<std::size_t>(x)];
            if (s.opaque == 0 || s.holes > s.opaque) continue;  // more hole than picture
            out.setPixel(x, y, OpaqueColor(Average(s.r, s.opaque), Average(s.g, s.opaque), Average(s.b, s.opaque),
                                           transparent));
        }
    return out;
}

}  // namespace gw::import
