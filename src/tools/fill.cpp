/*
 * Recolours areas in place. FloodFill keeps an explicit stack of seeds: each popped seed fills its
 * whole horizontal run, then pushes one seed per matching run in the rows above and below.
 * ReplaceColor makes one pass over the raw pixel buffer. Both return how many pixels changed.
 */
#include "tools/fill.h"

#include <vector>

namespace gw::tools {

namespace {

struct Seed {
    int x, y;
};

// Pushes one seed per run of `target` pixels in row y between xa and xb.
void PushRuns(const core::Image& image, int xa, int xb, int y, core::Color target,
              std::vector<Seed>& stack) {
    // Rows outside the image give no seeds. One seed per run, not per pixel, keeps the stack
    // small: a run of 10 matching pixels pushes one seed.
    if (y < 0 || y >= image.height()) return;
    bool inRun = false;
    for (int x = xa; x <= xb; ++x) {
        const bool match = image.pixel(x, y) == target;
        if (match && !inRun) stack.push_back({x, y});
        inRun = match;
    }
}

}  // namespace

int FloodFill(core::Image& image, int x, int y, core::Color fill) {
    if (!image.contains(x, y)) return 0;
    const core::Color target = image.pixel(x, y);
    // Without this early return the fill would never end, because freshly filled pixels would
    // still match the target.
    if (target == fill) return 0;
    int changed = 0;
    std::vector<Seed> stack;
    stack.push_back({x, y});
    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        // A seed can go stale when an earlier seed's run has already filled its pixel; skipping it
        // keeps pixels from being counted twice.
        if (image.pixel(s.x, s.y) != target) continue;
        int xa = s.x;
        while (xa > 0 && image.pixel(xa - 1, s.y) == target) --xa;
        int xb = s.x;
        while (xb + 1 < image.width() && image.pixel(xb + 1, s.y) == target) ++xb;
        for (int i = xa; i <= xb; ++i) image.setPixel(i, s.y, fill);
        // Example: a run from x = 3 to x = 7 adds 5.
        changed += xb - xa + 1;
        PushRuns(image, xa, xb, s.y - 1, target, stack);
        PushRuns(image, xa, xb, s.y + 1, target, stack);
    }
    return changed;
}

int ReplaceColor(core::Image& image, ReadColor from, core::Color to) {
    // A negative `from` matches nothing and returns before the cast.
    if (from < 0) return 0;
    const auto old = static_cast<core::Color>(from);
    if (old == to) return 0;
    int changed = 0;
    core::Color* p = image.data();
    const std::size_t n = image.pixels().size();
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == old) {
            p[i] = to;
            ++changed;
        }
    }
    return changed;
}

}  // namespace gw::tools
