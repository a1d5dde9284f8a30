#include "platform/grid_cursors.h"

#include <QImage>
#include <QPixmap>
#include <cstring>

namespace gw::platform {

namespace {

// Pictures as text rows: '#' black, '.' white, 'a' accent blue, ' ' clear.
// Slot 0, 32 x 32: a pencil whose lead tip, at the bottom-left corner, is the hot spot.
constexpr const char* kPencil[] = {
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                    #           ",
    "                   #.#          ",
    "                  #...#         ",
    "                 #.....#        ",
    "                ###.....#       ",
    "               #..##...#        ",
    "              #...###.#         ",
    "             #...#..##          ",
    "            #...#...#           ",
    "           #...#...#            ",
    "          #...#...#             ",
    "         #...#...#              ",
    "        #...#...#               ",
    "       #...#...#                ",
    "      #...#...#                 ",
    "     #...#...#                  ",
    "    #...#...#                   ",
    "   #...#...#                    ",
    "  ###.#...#                     ",
    "  #.##...#                      ",
    "  #..##.#                       ",
    " #....##                        ",
    " #..###                         ",
    " ###                            ",
    "#                               ",
};

// Slot 1, 24 x 24: an eraser; the hot spot is the middle of its working face (bottom left).
constexpr const char* kEraser[] = {
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "            #           ",
    "           #.#          ",
    "          #...#         ",
    "         #.....#        ",
    "        #.......#       ",
    "       #.......#        ",
    "      ##......#         ",
    "     #.##....#          ",
    "    #...##..#           ",
    "   #.....###            ",
    "  #.......#             ",
    " #.......#              ",
    "  #.....#               ",
    "   #...#                ",
    "    #.#                 ",
    "     #                  ",
    "                        ",
};

// Slot 2, 16 x 16: a crosshair open in the middle so the aimed-at cell stays visible.
constexpr const char* kCrosshair[] = {
    "      ...       ",
    "      .#.       ",
    "      .#.       ",
    "      .#.       ",
    "      .#.       ",
    "      ...       ",
    "......   ...... ",
    ".####.   .####. ",
    "......   ...... ",
    "      ...       ",
    "      .#.       ",
    "      .#.       ",
    "      .#.       ",
    "      .#.       ",
    "      ...       ",
    "                ",
};

// Slot 4, 32 x 32: an I-beam with a letter badge. The hot spot is the top of the stem:
// the text line hangs from the pressed pixel.
constexpr const char* kTextBeam[] = {
    "                                ",
    "                                ",
    "                                ",
    "   .........                    ",
    "   .###.###.                    ",
    "   ....#....                    ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.                       ",
    "      .#.     aaaaaaaaa         ",
    "   ....#.... aaaaa.aaaaa        ",
    "   .###.###. aaaa.a.aaaa        ",
    "   ......... aaaa.a.aaaa        ",
    "             aaa.aaa.aaa        ",
    "             aaa.....aaa        ",
    "             aa.aaaaa.aa        ",
    "             aa.aaaaa.aa        ",
    "             aaaaaaaaaaa        ",
    "              aaaaaaaaa         ",
    "                                ",
    "                                ",
};

template <std::size_t kRows>
QPixmap Picture(const char* const (&rows)[kRows]) {
    const int width = static_cast<int>(std::strlen(rows[0]));
    QImage image(width, static_cast<int>(kRows), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(kRows); ++y) {
        for (int x = 0; x < width; ++x) {
            switch (rows[y][x]) {
                case '#': image.setPixel(x, y, qRgb(0, 0, 0)); break;
                case '.': image.setPixel(x, y, qRgb(255, 255, 255)); break;
                case 'a': image.setPixel(x, y, qRgb(0x2f, 0x7d, 0xd1)); break;
                default: break;
            }
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QCursor GridCursor(int slot) {
    // Built on each call (a tool switch): cursors kept in statics would outlive
    // the application object that owns their pixmaps.
    switch (slot) {
        case 0: return QCursor(Picture(kPencil), 0, 31);
        case 1: return QCursor(Picture(kEraser), 3, 20);
        case 2: return QCursor(Picture(kCrosshair), 7, 7);
        case 4: return QCursor(Picture(kTextBeam), 7, 5);
        default: return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace gw::platform
