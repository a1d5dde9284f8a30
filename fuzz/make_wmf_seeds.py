#!/usr/bin/python3
"""Writes the seed corpus of the `wmf` fuzz target: small metafiles, placeable
and plain, that use every record the player draws. Run once by hand; the
files are kept in the tree.

    fuzz/make_wmf_seeds.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus", "wmf")


def rec(function, words=(), tail=b""):
    if len(tail) % 2:
        tail += b"\0"
    body = struct.pack("<%dH" % len(words), *[w & 0xFFFF for w in words]) + tail
    return struct.pack("<IH", 3 + len(body) // 2, function) + body


def colour(r, g, b):
    c = r | g << 8 | b << 16
    return [c & 0xFFFF, c >> 16]


def points(pts):
    return b"".join(struct.pack("<hh", x, y) for x, y in pts)


def dib(w, h, top_down=False):
    stride = (w * 3 + 3) // 4 * 4
    rows = b""
    for y in range(h):
        row = b"".join(bytes(((x * 80) & 255, (y * 90) & 255, 200)) for x in range(w))
        rows += row + bytes(stride - len(row))
    return struct.pack("<IiiHHIIiiII", 40, w, -h if top_down else h, 1, 24, 0, len(rows), 0, 0, 0, 0) + rows


def metafile(records, objects, placeable=None):
    body = b"".join(records) + rec(0)
    largest = max(struct.unpack_from("<I", r)[0] for r in records)
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, (18 + len(body)) // 2, objects, largest, 0)
    if placeable is None:
        return header + body
    left, top, right, bottom, inch = placeable
    head = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, left, top, right, bottom, inch, 0)
    checksum = 0
    for i in range(0, 20, 2):
        checksum ^= struct.unpack_from("<H", head, i)[0]
    return head + struct.pack("<H", checksum) + header + body


def shapes():
    return [
        rec(0x020B, [0, 0]), rec(0x020C, [64, 64]),
        rec(0x02FA, [0, 2, 0] + colour(0, 0, 0)), rec(0x02FC, [0] + colour(255, 0, 0) + [0]),
        rec(0x012D, [0]), rec(0x012D, [1]),
        rec(0x041B, [30, 30, 2, 2]), rec(0x0418, [60, 60, 34, 34]), rec(0x061C, [8, 8, 60, 30, 34, 2]),
        rec(0x0214, [0, 0]), rec(0x0213, [63, 63]),
        rec(0x0325, [3], points([(1, 40), (20, 60), (40, 40)])),
        rec(0x0106, [2]), rec(0x0324, [4], points([(10, 10), (50, 12), (30, 50), (5, 30)])),
        rec(0x0538, [2, 4, 3], points([(0, 0), (20, 0), (20, 20), (0, 20), (5, 5), (15, 5), (10, 15)])),
        rec(0x01F0, [1]), rec(0x02FC, [2] + colour(0, 0, 255) + [5]), rec(0x012D, [1]),
        rec(0x0102, [2]), rec(0x0201, colour(255, 255, 0)), rec(0x041B, [63, 63, 40, 40]),
        rec(0x001E), rec(0x0416, [20, 20, 4, 4]), rec(0x0418, [63, 63, 0, 0]), rec(0x0127, [-1]),
        rec(0x041F, colour(0, 255, 0) + [5, 5]),
        rec(0x0521, [2, 0x6968, 3, 3]),
    ]


def bitmaps():
    return [
        rec(0x020C, [16, 16]),
        rec(0x0F43, [0x0020, 0x00CC, 0, 2, 3, 0, 0, 8, 8, 0, 0], dib(3, 2)),
        rec(0x0B41, [0x00C6, 0x0088, 2, 2, 0, 0, 8, -8, 8, 16], dib(2, 2, True)),
        rec(0x0940, [0x0086, 0x00EE, 0, 0, 2, 2, 12, 12], dib(2, 2)),
        rec(0x0142, [5, 0], dib(2, 2)), rec(0x012D, [0]),
        rec(0x061D, [0x0021, 0x00F0, 4, 4, 0, 12]),
        rec(0x0B41, [0x0042, 0x0000, 2, 2, 0, 0, 0, 3, 3, 1, 1]),
    ]


def main():
    os.makedirs(CORPUS, exist_ok=True)
    seeds = {
        "shapes-placeable.wmf": metafile(shapes(), 2, (0, 0, 64, 64, 96)),
        "shapes-plain.wmf": metafile(shapes(), 2),
        "bitmaps-placeable.wmf": metafile(bitmaps(), 1, (0, 0, 1440, 1440, 1440)),
        "bitmaps-plain.wmf": metafile(bitmaps(), 1),
    }
    for name, data in seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
