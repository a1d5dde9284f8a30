#!/usr/bin/env python3
"""Writes the language-list flags data/Languages/English.bmp and German.bmp.

Each flag is a 20 x 15 uncompressed 24-bit BMP (BITMAPFILEHEADER +
BITMAPINFOHEADER, rows bottom-up, each row padded to 4 bytes). Pure Python,
no imaging library. Run from anywhere:

    python3 scripts/make-flags.py [OUTPUT_DIR]

OUTPUT_DIR defaults to data/Languages beside this script's folder.
"""

import os
import struct
import sys

WIDTH = 20
HEIGHT = 15
SUPERSAMPLE = 4  # samples per pixel side; smooths the diagonals of the Union Jack

WHITE = (255, 255, 255)
UJ_BLUE = (1, 33, 105)
UJ_RED = (200, 16, 46)
DE_BLACK = (0, 0, 0)
DE_RED = (221, 0, 0)
DE_GOLD = (255, 206, 0)


def bmp_bytes(pixels):
    """pixels: HEIGHT rows (top row first) of WIDTH (r, g, b) tuples."""
    height = len(pixels)
    width = len(pixels[0])
    row_size = (width * 3 + 3) // 4 * 4
    image_size = row_size * height
    file_header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    # 2835 pixels per metre is 72 dpi; viewers ignore it for a flag this small.
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                              image_size, 2835, 2835, 0, 0)
    body = bytearray()
    for row in reversed(pixels):
        for r, g, b in row:
            body += bytes((b, g, r))
        body += bytes(row_size - width * 3)
    return file_header + info_header + bytes(body)


def union_jack_colour(u, v):
    """Colour at point (u, v) of the flag, 0 <= u < WIDTH, 0 <= v < HEIGHT."""
    cu, cv = WIDTH / 2, HEIGHT / 2
    # St George's cross (red) on a broader white cross.
    if abs(u - cu) < 1.0 or abs(v - cv) < 1.5:
        return UJ_RED
    if abs(u - cu) < 2.0 or abs(v - cv) < 2.5:
        return WHITE
    # Signed distances to the two diagonals, positive below the line.
    diag = WIDTH * WIDTH + HEIGHT * HEIGHT
    norm = diag ** 0.5
    d_main = (-HEIGHT * u + WIDTH * v) / norm          # top-left to bottom-right
    d_anti = (HEIGHT * u + WIDTH * v - WIDTH * HEIGHT) / norm  # bottom-left to top-right
    left = u < cu
    top = v < cv
    # Counterchanged red saltire: the broad white lies uppermost on the hoist
    # side, so the red stripe runs below the diagonal on the left and above it
    # on the right.
    if left and top and 0 < d_main < 0.7:
        return UJ_RED
    if not left and not top and -0.7 < d_main < 0:
        return UJ_RED
    if left and not top and 0 < d_anti < 0.7:
        return UJ_RED
    if not left and top and -0.7 < d_anti < 0:
        return UJ_RED
    if abs(d_main) < 1.3 or abs(d_anti) < 1.3:
        return WHITE
    return UJ_BLUE


def german_colour(_u, v):
    band = int(v * 3 // HEIGHT)
    return (DE_BLACK, DE_RED, DE_GOLD)[band]


def render(colour_at):
    rows = []
    n = SUPERSAMPLE
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            acc = [0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = colour_at(x + (sx + 0.5) / n, y + (sy + 0.5) / n)
                    for k in range(3):
                        acc[k] += c[k]
            row.append(tuple(round(a / (n * n)) for a in acc))
        rows.append(row)
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Languages")
    os.makedirs(out_dir, exist_ok=True)
    for name, colour_at in (("English", union_jack_colour), ("German", german_colour)):
        path = os.path.join(out_dir, name + ".bmp")
        with open(path, "wb") as f:
            f.write(bmp_bytes(render(colour_at)))
        print(path)


if __name__ == "__main__":
    main()
