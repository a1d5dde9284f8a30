#!/usr/bin/python3
"""Helpers of selection_smoke.sh, one command each:

  pictures DIR          writes DIR/start.bmp (32 x 32, a red block on the
                        transparent colour), DIR/hole.png (2 x 2 blue with a
                        transparent pixel) and DIR/wide.bmp (320 x 200 stripes)
  cell SHOT C R         prints the screen position of grid cell (C, R)
  picture SHOT          prints the screen position of the stripes' centre
  clipboard PNG W H     the PNG holds W x H opaque red pixels
  icon ICO              the saved icon is the expected result of the session
  import ICO            the imported icon is the stripes squeezed to 64 x 64
"""
import sys
from PIL import Image

from check_grid import grid_lines

T = (197, 197, 197)
RED = (255, 0, 0)
BLUE = (0, 0, 255)
# Colours every palette the icon writer uses holds exactly.
STRIPES = [(0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (0, 255, 255),
           (255, 0, 255)]


def pictures(folder):
    start = Image.new("RGB", (32, 32), T)
    for y in range(2, 5):
        for x in range(2, 6):
            start.putpixel((x, y), RED)
    start.putpixel((20, 20), BLUE)
    start.save(f"{folder}/start.bmp")
    hole = Image.new("RGBA", (2, 2), BLUE + (255,))
    hole.putpixel((1, 1), (0, 0, 0, 0))
    hole.save(f"{folder}/hole.png")
    wide = Image.new("RGB", (320, 200))
    for x in range(320):
        for y in range(200):
            wide.putpixel((x, y), STRIPES[(x // 5) % len(STRIPES)])
    wide.save(f"{folder}/wide.bmp")


def cell(shot, c, r):
    rows, cols = grid_lines(Image.open(shot).convert("RGB"))
    if len(rows) != 32 or len(cols) != 32:
        sys.exit(f"expected 32 grid lines each way, found {len(rows)} and {len(cols)}")
    print(cols[c] + 5, rows[r] + 5)


def picture(shot):
    img = Image.open(shot).convert("RGB")
    px = img.load()
    w, h = img.size
    for y in range(h):
        for x in range(1, w - 320):
            if px[x, y] == STRIPES[0] and px[x - 1, y] != STRIPES[0] and \
                    all(px[x + 5 * i, y] == STRIPES[i % len(STRIPES)] for i in range(64)):
                print(x + 160, y + 100)
                return
    sys.exit("the stripes are not on the screen")


def clipboard(path, w, h):
    img = Image.open(path).convert("RGBA")
    if img.size != (w, h):
        sys.exit(f"clipboard picture is {img.size}, expected {(w, h)}")
    wrong = [(x, y) for y in range(h) for x in range(w) if img.getpixel((x, y)) != RED + (255,)]
    if wrong:
        sys.exit(f"clipboard pixels not opaque red: {wrong[:5]}")
    print(f"clipboard: {w} x {h} red")


def load_icon(path):
    img = Image.open(path)
    img = img.convert("RGBA")
    return img, lambda x, y: T if img.getpixel((x, y))[3] == 0 else img.getpixel((x, y))[:3]


def expected_session():
    """start.bmp; the red block cut; pasted back with its top-left at (9, 11);
    then the 2 x 2 blue picture with a hole dropped at (0, 0)."""
    want = [[T] * 32 for _ in range(32)]
    want[20][20] = BLUE
    for y in range(11, 14):
        for x in range(9, 13):
            want[y][x] = RED
    want[0][0] = want[0][1] = want[1][0] = BLUE
    return want


def compare(path, want, size):
    img, pixel = load_icon(path)
    if img.size != size:
        sys.exit(f"icon is {img.size}, expected {size}")
    wrong = [(x, y, pixel(x, y), want[y][x]) for y in range(size[1]) for x in range(size[0])
             if pixel(x, y) != want[y][x]]
    if wrong:
        sys.exit(f"{len(wrong)} pixels differ, first: {wrong[:5]}")
    print(f"icon: all {size[0] * size[1]} pixels as expected")


def main(args):
    command = args[0]
    if command == "pictures":
        pictures(args[1])
    elif command == "cell":
        cell(args[1], int(args[2]), int(args[3]))
    elif command == "picture":
        picture(args[1])
    elif command == "clipboard":
        clipboard(args[1], int(args[2]), int(args[3]))
    elif command == "icon":
        compare(args[1], expected_session(), (32, 32))
    elif command == "import":
        compare(args[1], [[STRIPES[x % len(STRIPES)] for x in range(64)] for _ in range(64)], (64, 64))
    else:
        sys.exit(f"unknown command {command}")


main(sys.argv[1:])
