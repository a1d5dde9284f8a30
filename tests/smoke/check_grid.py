#!/usr/bin/python3
"""Finds the zoomed grid in a screenshot: 32 x 32 cells of RGB(197, 197, 197)
between lines of RGB(64, 64, 0), and an actual-size view of the same colour."""
import sys
from PIL import Image

LINE = (64, 64, 0)
CELL = (197, 197, 197)


def runs(img, w, h):
    px = img.load()
    rows = []
    for y in range(h):
        run = best = 0
        for x in range(w):
            run = run + 1 if px[x, y] == LINE else 0
            best = max(best, run)
        if best >= 300:
            rows.append(y)
    return rows


def grid_lines(img):
    """The y of each horizontal and the x of each vertical grid line."""
    w, h = img.size
    return runs(img, w, h), runs(img.transpose(Image.Transpose.TRANSPOSE), h, w)


def main(path):
    img = Image.open(path).convert("RGB")
    w, h = img.size
    rows, cols = grid_lines(img)
    if len(rows) != 32 or len(cols) != 32:
        sys.exit(f"expected 32 horizontal and 32 vertical grid lines, found {len(rows)} and {len(cols)}")
    px = img.load()
    for i in range(31):
        for j in range(31):
            x = (cols[i] + cols[i + 1]) // 2
            y = (rows[j] + rows[j + 1]) // 2
            if px[x, y] != CELL:
                sys.exit(f"cell ({i}, {j}) at ({x}, {y}) is {px[x, y]}, expected {CELL}")
    # The actual-size view: a 32 x 32 square of the cell colour outside the grid.
    left, top, right, bottom = cols[0], rows[0], cols[-1] + 10, rows[-1] + 10
    for y in range(h - 32):
        for x in range(w - 32):
            if left - 2 <= x <= right and top - 2 <= y <= bottom:
                continue
            if px[x, y] == CELL and px[x + 31, y] == CELL and px[x, y + 31] == CELL and px[x + 31, y + 31] == CELL \
                    and px[x - 1, y] == (255, 0, 0) and px[x + 32, y + 31] == (255, 0, 0):
                print(f"grid at ({left}, {top}), actual-size view at ({x}, {y})")
                return
    sys.exit("no 32 x 32 actual-size view in a red frame beside the grid")


if __name__ == "__main__":
    main(sys.argv[1])
