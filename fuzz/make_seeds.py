#!/usr/bin/python3
"""Writes the seed corpus of the fuzz targets: small, valid files of every
form the decoders read. Run once by hand; the files are kept in the tree.

    fuzz/make_seeds.py BUILD_DIR/bin/gwtool
"""
import io
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def pattern(w, h, alpha=True):
    im = Image.new("RGBA", (w, h))
    for y in range(h):
        for x in range(w):
            a = 0 if alpha and (x + 2 * y) % 5 == 0 else 255
            im.putpixel((x, y), ((x * 37) & 255, (y * 53) & 255, (x * y * 11) & 255, a))
    return im


def saved(im, fmt, **options):
    out = io.BytesIO()
    im.save(out, fmt, **options)
    return out.getvalue()


def info_header(w, h, bits, compression=0, used=0, size=40):
    head = struct.pack("<IiiHHIIiiII", size, w, h, 1, bits, compression, 0, 0, 0, used, 0)
    return head + bytes(size - 40)


def bmp(header, between, pixels):
    offset = 14 + len(header) + len(between)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + between + pixels


def palette(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)


def bmp_seeds():
    pal4 = palette([(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)])
    rows24 = bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    seeds = {
        "1bit.bmp": bmp(info_header(3, 2, 1), palette([(0, 0, 0), (255, 255, 255)]), struct.pack("<II", 0x40, 0xA0)),
        "4bit.bmp": bmp(info_header(3, 2, 4), pal4 + bytes(48), bytes([0x32, 0x10, 0, 0, 0x12, 0x30, 0, 0])),
        "8bit-used4.bmp": bmp(info_header(3, 2, 8, 0, 4), pal4, bytes([3, 2, 1, 0, 1, 2, 3, 0])),
        "16bit-555.bmp": bmp(info_header(3, 2, 16), b"", struct.pack("<8H", 0x1F, 0x3E0, 0x7C00, 0, 0x7C00, 0x3E0, 0x1F, 0)),
        "16bit-565.bmp": bmp(info_header(3, 2, 16, 3), struct.pack("<III", 0xF800, 0x7E0, 0x1F),
                             struct.pack("<8H", 0x1F, 0x7E0, 0xF800, 0, 0xF800, 0x7E0, 0x1F, 0)),
        "24bit.bmp": bmp(info_header(3, 2, 24), b"", rows24),
        "24bit-topdown.bmp": bmp(info_header(3, -2, 24), b"", rows24),
        "24bit-v5.bmp": bmp(info_header(3, 2, 24, 0, 0, 124), b"", rows24),
        "32bit.bmp": bmp(info_header(2, 2, 32), b"", struct.pack("<4I", 0xFF, 0xFF00, 0xFF0000, 0x80FFFFFF)),
        "32bit-fields.bmp": bmp(info_header(2, 2, 32, 3), struct.pack("<III", 0xFF, 0xFF00, 0xFF0000),
                                struct.pack("<4I", 0xFF, 0xFF00, 0xFF0000, 0xFFFFFF)),
        "32bit-alphafields.bmp": bmp(info_header(2, 1, 32, 6), struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000),
                                     struct.pack("<2I", 0x11223344, 0x55667788)),
        "core.bmp": bmp(struct.pack("<IHHHH", 12, 3, 2, 1, 8),
                        bytes([0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0]) + bytes(3 * 252),
                        bytes([3, 2, 1, 0, 1, 2, 3, 0])),
        "rle8.bmp": bmp(info_header(4, 3, 8, 1, 4), pal4,
                        bytes([4, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 0, 1, 3, 0, 2, 2, 0, 1, 2, 0, 1])),
        "rle4.bmp": bmp(info_header(4, 2, 4, 2), pal4 + bytes(48), bytes([4, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1])),
        "pil-rgb.bmp": saved(pattern(7, 5, False).convert("RGB"), "BMP"),
        "pil-p.bmp": saved(pattern(7, 5, False).convert("P"), "BMP"),
        "pil-1.bmp": saved(pattern(9, 3, False).convert("1"), "BMP"),
    }
    for name, data in seeds.items():
        put("bmp", name, data)
    return seeds


def icon_seeds(gwtool):
    seeds = {}
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.png")
        pattern(16, 16).save(src)
        for depth in (1, 4, 8, 24):
            out = os.path.join(tmp, "out.ico")
            subprocess.run([gwtool, "convert", src, out, "--depth", str(depth)], check=True)
            seeds["gw-%d.ico" % depth] = open(out, "rb").read()
        out = os.path.join(tmp, "out.cur")
        subprocess.run([gwtool, "convert", src, out, "--hotspot", "3,4"], check=True)
        seeds["gw-1.cur"] = open(out, "rb").read()
    seeds["pil-png.ico"] = saved(pattern(16, 16), "ICO", sizes=[(16, 16)])
    seeds["pil-bmp32.ico"] = saved(pattern(16, 16), "ICO", sizes=[(16, 16)], bitmap_format="bmp")
    seeds["pil-two.ico"] = saved(pattern(32, 32), "ICO", sizes=[(16, 16), (32, 32)], bitmap_format="bmp")
    for name, data in seeds.items():
        put("icon", name, data)
    return seeds


def picture_seeds(icons, bitmaps):
    im = pattern(12, 9)
    seeds = {
        "rgba.png": saved(im, "PNG"),
        "palette.png": saved(im.convert("P"), "PNG"),
        "gray16.png": saved(im.convert("L").convert("I"), "PNG"),
        "rgb.png": saved(im.convert("RGB"), "PNG", optimize=True),
        "baseline.jpg": saved(im.convert("RGB"), "JPEG", quality=80),
        "progressive.jpg": saved(im.convert("RGB"), "JPEG", progressive=True),
        "gray.jpg": saved(im.convert("L"), "JPEG"),
        "cmyk.jpg": saved(im.convert("CMYK"), "JPEG"),
        "plain.gif": saved(im.convert("RGB").convert("P"), "GIF"),
        "transparent.gif": saved(im.convert("P"), "GIF", transparency=0),
        "interlaced.gif": saved(im.convert("RGB").convert("P"), "GIF", interlace=True),
        "gw-8.ico": icons["gw-8.ico"],
        "gw-1.cur": icons["gw-1.cur"],
        "pil-png.ico": icons["pil-png.ico"],
        "rle8.bmp": bitmaps["rle8.bmp"],
        "32bit-fields.bmp": bitmaps["32bit-fields.bmp"],
    }
    for name, data in seeds.items():
        put("picture", name, data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bitmaps = bmp_seeds()
    icons = icon_seeds(sys.argv[1])
    picture_seeds(icons, bitmaps)


if __name__ == "__main__":
    main()
