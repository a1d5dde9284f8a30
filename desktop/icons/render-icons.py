#!/usr/bin/python3
"""Renders the application icon's PNG sizes into hicolor/<size>x<size>/apps/.

Sizes from 48 up are the scalable drawing (glyphwright.svg) rendered by
rsvg-convert (package librsvg2-bin); its cells lie on a 16-unit grid, so at 48
and 64 pixels every cell keeps whole pixels. At 16 and 32 pixels a scaled
drawing turns to mush, so those two are pixel drawings of their own, below:
the same sheet, heart, stroke and pencil, placed pixel by pixel.

    desktop/icons/render-icons.py          (run after changing the drawing)
"""
import pathlib
import subprocess

from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
NAME = "glyphwright"
SCALED = (48, 64, 128, 256)

COLOURS = {
    ".": (0, 0, 0, 0),
    "K": (0x2B, 0x34, 0x40, 255),   # outline ink
    "s": (0x1F, 0x29, 0x33, 64),    # shadow
    "W": (0xFF, 0xFF, 0xFF, 255),   # sheet, light cells
    "g": (0xE4, 0xE9, 0xF0, 255),   # dark cells of the checkerboard
    "l": (0xB3, 0xBF, 0xCC, 255),   # grid lines
    "O": (0xE8, 0x64, 0x3A, 255),   # heart
    "B": (0x2F, 0x7D, 0xD1, 255),   # stroke
    "Y": (0xF5, 0xB8, 0x2E, 255),   # pencil body
    "y": (0xE0, 0x9A, 0x12, 255),   # its shaded stripe
    "T": (0xF4, 0xD7, 0xA1, 255),   # sharpened wood
    "M": (0xC4, 0xCC, 0xD7, 255),   # ferrule
    "P": (0xE9, 0x7F, 0x95, 255),   # eraser
}

HEART = [(2, 1), (4, 1), (1, 2), (2, 2), (3, 2), (4, 2), (5, 2), (2, 3), (3, 3), (4, 3), (3, 4)]
STROKE = [(1, 8), (2, 8), (2, 7), (3, 7), (3, 6), (4, 6), (4, 5), (5, 5), (5, 4), (6, 4)]


def canvas(size):
    return [["."] * size for _ in range(size)]


def sheet(px, left, top, side):
    """A rounded sheet with a one-pixel outline and a shadow to its lower right."""
    right, bottom = left + side - 1, top + side - 1
    for y in range(top + 2, bottom + 2):
        px[y][right + 1] = "s"
    for x in range(left + 2, right + 2):
        px[bottom + 1][x] = "s"
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (top, bottom)
            px[y][x] = "K" if edge else "W"
    for x, y in ((left, top), (right, top), (left, bottom), (right, bottom)):
        px[y][x] = "."


def pencil(px, tip, segments, outline_at, outlined_cone=True):
    """A pencil at 45 degrees, its point at tip, its end up and to the right.
    A pixel lies a = dx - dy steps along the pencil and p = dx + dy across it.
    segments: (last a, colour for |p| from 0 outwards) from the point to the
    end; |p| == outline_at is the outline, beyond it nothing is drawn. Along
    the sharpened wood the pencil widens by one p every other step."""
    tx, ty = tip
    cone_end = segments[1][0]
    for y in range(len(px)):
        for x in range(len(px)):
            a, p = (x - tx) - (y - ty), abs((x - tx) + (y - ty))
            if a < 0 or a > segments[-1][0]:
                continue
            width = outline_at if a > cone_end else min(outline_at, a // 2 + 1)
            if p > width:
                continue
            colours = next(c for last, c in segments if a <= last)
            edge = p == width and (outlined_cone or a > cone_end)
            px[y][x] = "K" if edge else colours[min(p, len(colours) - 1)]


def icon32():
    px = canvas(32)
    sheet(px, 1, 5, 25)
    # 11 x 11 cells of 2 pixels at (3, 7): checkerboard, heart, stroke.
    stroke = [(x, y + 1) for x, y in STROKE]
    for r in range(11):
        for c in range(11):
            colour = "O" if (c, r) in HEART else "B" if (c, r) in stroke else "g" if (c + r) % 2 else "W"
            for dy in (0, 1):
                for dx in (0, 1):
                    px[7 + 2 * r + dy][3 + 2 * c + dx] = colour
    pencil(px, (17, 16), [(1, "K"), (7, "KT"), (18, "yYY"), (21, "M"), (25, "P"), (27, "K")], outline_at=3)
    return px


def icon16():
    px = canvas(16)
    sheet(px, 0, 2, 13)
    for x, y in HEART:
        px[3 + y][1 + x] = "O"
    for x, y in STROKE:
        px[4 + y][1 + x] = "B"
    pencil(px, (8, 7), [(0, "K"), (2, "T"), (8, "Yy"), (9, "M"), (11, "P"), (12, "K")], outline_at=2,
           outlined_cone=False)
    return px


def save(px, path):
    size = len(px)
    img = Image.new("RGBA", (size, size))
    img.putdata([COLOURS[c] for row in px for c in row])
    path.parent.mkdir(parents=True, exist_ok=True)
    img.save(path, optimize=True)


def main():
    out = HERE / "hicolor"
    for size, drawing in ((16, icon16), (32, icon32)):
        save(drawing(), out / f"{size}x{size}" / "apps" / f"{NAME}.png")
    for size in SCALED:
        target = out / f"{size}x{size}" / "apps" / f"{NAME}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(target),
                        str(HERE / f"{NAME}.svg")], check=True)


if __name__ == "__main__":
    main()
