#!/usr/bin/python3
"""Writes the seed corpus of the `pe` fuzz target: two small resource-only
libraries (32 and 64 bits) built with mingw-w64 from our own resource script,
each with a named and a numbered icon group of bitmap and PNG images. Run
once by hand; the files are kept in the tree.

    fuzz/make_pe_seeds.py
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "peicon"))
import make_programs as icons  # noqa: E402  the icon writer of the program tests

CORPUS = os.path.join(HERE, "corpus", "pe")


def main():
    os.makedirs(CORPUS, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "a.ico"), "wb") as f:
            f.write(icons.icon_file([icons.bmp_image(8, 1, 8), icons.bmp_image(16, 2, 32), icons.png_image(12, 3)]))
        with open(os.path.join(tmp, "b.ico"), "wb") as f:
            f.write(icons.icon_file([icons.bmp_image(4, 4, 32)]))
        with open(os.path.join(tmp, "r.rc"), "w") as f:
            f.write('MAIN ICON "a.ico"\n3 ICON "b.ico"\n')
        for bits, triple in (("32", "i686-w64-mingw32"), ("64", "x86_64-w64-mingw32")):
            subprocess.run([f"{triple}-windres", "r.rc", "-O", "coff", "-o", "r.o"], cwd=tmp, check=True)
            out = os.path.join(CORPUS, f"resources{bits}.dll")
            subprocess.run([f"{triple}-ld", "-shared", "-s", "--entry=0", "-o", out, "r.o"], cwd=tmp, check=True)


if __name__ == "__main__":
    main()
