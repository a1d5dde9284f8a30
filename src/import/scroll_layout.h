#pragma once
// Where the picture pane of the import window puts its viewport and scroll
// bars, as plain geometry in pixels of the pane.
//
// A horizontal bar is needed when the framed picture is wider than the pane;
// it takes its height from the pane, which can make a vertical bar needed,
// whose width can in turn make the horizontal bar needed after all. The
// viewport fills what the bars leave; a horizontal bar lies along the
// viewport's bottom with its width, a vertical bar along its right edge with
// its height.
namespace gw::import {

struct ScrollLayoutInput {
    int paneWidth = 0, paneHeight = 0;        // inside of the picture pane
    int frameWidth = 0, frameHeight = 0;      // the viewport's border: outer minus inner size
    int pictureWidth = 0, pictureHeight = 0;
    int barHeight = 0;                        // of the horizontal bar
    int barWidth = 0;                         // of the vertical bar
};

struct ScrollBarPlace {
    bool visible = false;
    int x = 0, y = 0, width = 0, height = 0;
    // The bar scrolls the picture by 0 .. maximum pixels (the picture's
    // offset is minus the bar's value); a page is the viewport's inside, a
    // step a fifth of it.
    int maximum = 0;
    int pageStep = 0;
    int singleStep = 0;
    bool operator==(const ScrollBarPlace&) const = default;
};

struct ScrollLayout {
    int viewportWidth = 0, viewportHeight = 0;  // outer size, placed at (0, 0)
    ScrollBarPlace horizontal, vertical;
    bool operator==(const ScrollLayout&) const = default;
};

ScrollLayout LayOutScrollPane(const ScrollLayoutInput& in);

struct PicturePosition {
    int left = 0, top = 0;
    bool operator==(const PicturePosition&) const = default;
};

// Where the picture starts inside the viewport's inside: centred when it is
// smaller than the viewport both ways, else at the top-left corner.
PicturePosition InitialPicturePosition(int viewportWidth, int viewportHeight, int pictureWidth, int pictureHeight);

}  // namespace gw::import
