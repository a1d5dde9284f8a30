#!/usr/bin/python3
"""Builds the Windows programs and libraries the icon tests read, from our own
resource script and icon files written here, with Debian's mingw-w64
toolchain: 32- and 64-bit, named and numbered icon groups, bitmap and PNG
images. Nothing built elsewhere is used.

    make_programs.py OUTPUT_DIR

OUTPUT_DIR receives the icon files (app.ico, small.ico, big.ico, lib.ico),
prog32.exe, prog64.exe, lib32.dll and lib64.dll.
"""
import os
import struct
import subprocess
import sys
import zlib


def colour(x, y, size, seed):
    return ((x * 255 // max(size - 1, 1) + seed) & 255, (y * 255 // max(size - 1, 1)) & 255,
            ((x ^ y) * 16 + seed * 3) & 255)


def pixels(size, seed, alpha):
    """Rows from the top of (r, g, b, a); the corners are transparent when alpha is set."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            a = 255
            if alpha and (x + y < size // 4 or (size - 1 - x) + y < size // 4):
                a = 0
            elif alpha and y == size - 1:
                a = 128  # the lowest alpha that still counts as opaque
            elif alpha and y == size - 2:
                a = 127
            row.append(colour(x, y, size, seed) + (a,))
        rows.append(row)
    return rows


def png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def mask_rows(rows):
    size = len(rows)
    stride = ((size + 31) // 32) * 4
    out = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, px in enumerate(row):
            if px[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def bitmap(rows, bits):
    """A DIB as icons store it: header of double height, palette, colour rows, AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, 0, 0, 0, 0, 0)
    if bits == 32:
        body = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
        return header + body + mask_rows(rows)
    # 8 bits: the colours quantised to 3-3-2, palette of 256.
    palette = b"".join(bytes(((i & 3) * 85, ((i >> 2) & 7) * 36, ((i >> 5) & 7) * 36, 0)) for i in range(256))
    stride = ((size * 8 + 31) // 32) * 4
    body = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, (r, g, b, a) in enumerate(row):
            line[x] = 0 if a < 128 else (r >> 5) << 5 | (g >> 5) << 2 | (b >> 6)
        body += bytes(line)
    return header + palette + body + mask_rows(rows)


def icon_file(images):
    """images: (size, colour count, bit count, data)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, colours, bits, data in images:
        out += struct.pack("<BBBBHHII", size & 255, size & 255, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for *_, data in images)


def bmp_image(size, seed, bits):
    return (size, 0, bits, bitmap(pixels(size, seed, True), bits))


def png_image(size, seed):
    return (size, 0, 32, png(pixels(size, seed, True)))


ICONS = {
    # 16 and 32 at 8 bits, 32 at 32 bits (the best fit for 32), 48 as PNG.
    "app.ico": [bmp_image(16, 1, 8), bmp_image(32, 2, 8), bmp_image(32, 3, 32), png_image(48, 4)],
    # Only a smaller image: enlarged.
    "small.ico": [bmp_image(16, 5, 32)],
    # Only larger images: the nearest (48, PNG) is scaled down.
    "big.ico": [bmp_image(64, 6, 32), png_image(48, 7), png_image(256, 8)],
    "lib.ico": [png_image(32, 9), bmp_image(32, 10, 8)],
}

RESOURCES_PROGRAM = """\
// Named groups come first in the resource directory, then numbered ones ascending.
101 ICON "big.ico"
APPICON ICON "app.ico"
7 ICON "small.ico"
"""

RESOURCES_LIBRARY = """\
LIBICON ICON "lib.ico"
200 ICON "app.ico"
"""

PROGRAM = "int main(void) { return 0; }\n"
LIBRARY = "__declspec(dllexport) int glyphwright_test(void) { return 7; }\n"

TOOLCHAINS = {"32": "i686-w64-mingw32", "64": "x86_64-w64-mingw32"}


def run(*args, cwd):
    subprocess.run(args, cwd=cwd, check=True)


def main():
    out = os.path.abspath(sys.argv[1])
    os.makedirs(out, exist_ok=True)
    for name, images in ICONS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(icon_file(images))
    for name, text in (("program.rc", RESOURCES_PROGRAM), ("library.rc", RESOURCES_LIBRARY),
                       ("program.c", PROGRAM), ("library.c", LIBRARY)):
        with open(os.path.join(out, name), "w") as f:
            f.write(text)
    for bits, triple in TOOLCHAINS.items():
        run(f"{triple}-windres", "program.rc", "-O", "coff", "-o", f"program{bits}.res", cwd=out)
        run(f"{triple}-windres", "library.rc", "-O", "coff", "-o", f"library{bits}.res", cwd=out)
        run(f"{triple}-gcc", "-s", "-o", f"prog{bits}.exe", "program.c", f"program{bits}.res", cwd=out)
        run(f"{triple}-gcc", "-s", "-shared", "-o", f"lib{bits}.dll", "library.c", f"library{bits}.res", cwd=out)


if __name__ == "__main__":
    main()
