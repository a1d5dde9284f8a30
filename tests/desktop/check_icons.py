#!/usr/bin/python3
"""Every PNG rendering of the application icon is a square RGBA picture of the
size its folder names, and the scalable drawing is an SVG of 256 x 256.

    check_icons.py desktop/icons
"""
import pathlib
import struct
import sys
import xml.etree.ElementTree as ET

SIZES = (16, 32, 48, 64, 128, 256)


def png_size(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    return width, height, depth, colour


def main():
    root = pathlib.Path(sys.argv[1])
    problems = []
    for size in SIZES:
        path = root / "hicolor" / f"{size}x{size}" / "apps" / "glyphwright.png"
        if not path.is_file():
            problems.append(f"{path}: missing")
            continue
        info = png_size(path)
        if info != (size, size, 8, 6):
            problems.append(f"{path}: {info}, expected {size} x {size}, 8-bit RGBA")
    svg = ET.parse(root / "glyphwright.svg").getroot()
    if svg.get("viewBox") != "0 0 256 256":
        problems.append(f"glyphwright.svg: viewBox {svg.get('viewBox')}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
