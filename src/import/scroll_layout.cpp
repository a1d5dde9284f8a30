/*
 * Computes scroll-pane geometry without any widget. LayOutScrollPane decides which bars appear and
 * sizes the viewport and bars, and Bar derives each bar's range and steps from the viewport's
 * inside size. InitialPicturePosition places the picture once the viewport size is known.
 */
#include "import/scroll_layout.h"

#include <algorithm>

namespace gw::import {

namespace {

ScrollBarPlace Bar(int inside, int picture) {
    ScrollBarPlace bar;
    bar.visible = true;
    // The range is how far the picture exceeds the inside, and 0 when it fits.
    bar.maximum = std::max(0, picture - inside);
    bar.pageStep = std::max(1, inside);
    // A fifth of the view, rounded to the nearest pixel (halves up).
    bar.singleStep = std::max(1, (2 * inside + 5) / 10);
    return bar;
}

}  // namespace

ScrollLayout LayOutScrollPane(const ScrollLayoutInput& in) {
    const int needW = in.frameWidth + in.pictureWidth;
    const int needH = in.frameHeight + in.pictureHeight;
    int availW = in.paneWidth;
    int availH = in.paneHeight;
    bool horizontal = false, vertical = false;
    if (needW > availW) {
        horizontal = true;
        availH -= in.barHeight;
    }
    // This is checked after the horizontal bar has taken its height, and the horizontal test is
    // repeated once because the vertical bar narrows the width.
    if (needH > availH) {
        vertical = true;
        availW -= in.barWidth;
        if (!horizontal && needW > availW) {
            horizontal = true;
            availH -= in.barHeight;
        }
    }
    ScrollLayout out;
    // Bars larger than the pane would give negative sizes, so the viewport is clamped to 0.
    out.viewportWidth = std::max(0, availW);
    out.viewportHeight = std::max(0, availH);
    const int insideW = std::max(0, out.viewportWidth - in.frameWidth);
    const int insideH = std::max(0, out.viewportHeight - in.frameHeight);
    if (horizontal) {
        out.horizontal = Bar(insideW, in.pictureWidth);
        out.horizontal.x = 0;
        out.horizontal.y = out.viewportHeight;
        out.horizontal.width = out.viewportWidth;
        out.horizontal.height = in.barHeight;
    }
    if (vertical) {
        out.vertical = Bar(insideH, in.pictureHeight);
        out.vertical.x = out.viewportWidth;
        out.vertical.y = 0;
        out.vertical.width = in.barWidth;
        out.vertical.height = out.viewportHeight;
    }
    return out;
}

PicturePosition InitialPicturePosition(int viewportWidth, int viewportHeight, int pictureWidth, int pictureHeight) {
    // A picture at least as large as the viewport on either axis starts at (0, 0); a 50x40 picture
    // in a 200x100 viewport starts at (75, 30).
    if (pictureWidth >= viewportWidth || pictureHeight >= viewportHeight) return {};
    return PicturePosition{(viewportWidth - pictureWidth) / 2, (viewportHeight - pictureHeight) / 2};
}

}  // namespace gw::import
