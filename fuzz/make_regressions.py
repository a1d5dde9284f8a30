#!/usr/bin/python3
"""Writes the regression files of the decompression classes into the corpus:
files whose headers claim far more pixels than their data could fill. Each
must be refused or probed quickly; the replay tests keep them.

    fuzz/make_regressions.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_gray1(w, h):
    """A 1-bit gray PNG of zeros: every row one filter byte and w/8 zero bytes."""
    raw = (b"\0" * (1 + (w + 7) // 8)) * h
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 1, 0, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_pointing(image, count, w=0, h=0):
    """An icon whose `count` entries all point at the one image."""
    offset = 6 + 16 * count
    out = struct.pack("<HHH", 0, 1, count)
    for _ in range(count):
        out += struct.pack("<BBBBHHII", w, h, 0, 0, 1, 32, len(image), offset)
    return out + image


def gif_huge_screen():
    """A 1x1 frame on a 65535 x 65535 logical screen, about 130 bytes."""
    out = b"GIF89a" + struct.pack("<HHBBB", 65535, 65535, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    out += b"!\xf9\x04\x01\0\0\0\0"  # graphics control: index 0 transparent
    out += b"!\xfe" + bytes([60]) + b"x" * 60 + b"\0"  # a comment, as bomb files carry
    out += b",\0\0\0\0" + struct.pack("<HH", 1, 1) + b"\0" + b"\x02\x02\x4c\x01\0" + b";"
    return out


def gif_big_frame():
    """A frame claiming 8000 x 8000 pixels with a few bytes of data."""
    out = b"GIF89a" + struct.pack("<HHBBB", 8000, 8000, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    out += b",\0\0\0\0" + struct.pack("<HH", 8000, 8000) + b"\0" + b"\x02\x02\x4c\x01\0" + b";"
    return out


def bmp_rle_huge():
    """An 8-bit RLE bitmap of 8000 x 8000 whose data ends the bitmap at once."""
    palette = b"\0\0\0\0" * 2
    info = struct.pack("<IiiHHIIiiII", 40, 8000, 8000, 1, 8, 1, 2, 0, 0, 2, 0)
    pixels = b"\0\1"
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


def jpeg_huge():
    """A baseline JPEG header claiming 16000 x 4000 pixels, then almost no data."""
    sof = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, 4000, 16000, 1) + b"\x01\x11\x00"
    return b"\xff\xd8" + sof + b"\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00" + b"\0" * 16 + b"\xff\xd9"


bomb = png_gray1(8192, 8192)
put("icon", "bomb-png-8192-x10.ico", icon_pointing(bomb, 10))
put("picture", "bomb-png-8192-x10.ico", icon_pointing(bomb, 10))
many = icon_pointing(png_gray1(16, 16), 1000, 16, 16)
put("icon", "many-entries-1000.ico", many)
put("picture", "gif-huge-screen.gif", gif_huge_screen())
put("picture", "gif-big-frame.gif", gif_big_frame())
put("bmp", "rle-huge.bmp", bmp_rle_huge())
put("picture", "rle-huge.bmp", bmp_rle_huge())
put("picture", "jpeg-huge.jpg", jpeg_huge())
