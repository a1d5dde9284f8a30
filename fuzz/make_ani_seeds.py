#!/usr/bin/python3
"""Writes the corpus of the animated-cursor fuzz target: valid files of the
forms the reader takes (seeds) and one file per known attack on .ani readers
(attack-*.ani), each of which must be refused cleanly. Run once by hand after
make_seeds.py; the files are kept in the tree and replayed by the tests.

    fuzz/make_ani_seeds.py BUILD_DIR/bin/gwtool
"""
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(HERE, "corpus", "icon")
OUT = os.path.join(HERE, "corpus", "ani")


def chunk(code, data, size=None, pad=True):
    head = code + struct.pack("<I", len(data) if size is None else size)
    return head + data + (b"\0" if pad and len(data) % 2 else b"")


def listchunk(kind, chunks, size=None):
    body = kind + b"".join(chunks)
    return chunk(b"LIST", body, size)


def riff(chunks, size=None):
    body = b"ACON" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body) if size is None else size) + body


def anih(frames, steps, rate, flags=1, size=36, field=36):
    return chunk(b"anih", struct.pack("<9I", field, frames, steps, 0, 0, 0, 0, rate, flags), size)


def fram(frames, pad=True):
    return listchunk(b"fram", [chunk(b"icon", f, pad=pad) for f in frames])


def table(code, values):
    return chunk(code, struct.pack("<%dI" % len(values), *values))


def info(title, author):
    return listchunk(b"INFO", [chunk(b"INAM", title + b"\0"), chunk(b"IART", author + b"\0")])


def icon(name):
    with open(os.path.join(ICONS, name), "rb") as f:
        return f.read()


def written_by_gwtool(gwtool, frames, interval):
    with tempfile.TemporaryDirectory() as tmp:
        paths = []
        for i, data in enumerate(frames):
            paths.append(os.path.join(tmp, "f%d.cur" % i))
            with open(paths[-1], "wb") as f:
                f.write(data)
        out = os.path.join(tmp, "out.ani")
        subprocess.run([gwtool, "ani", out, "--interval", str(interval)] + paths, check=True)
        with open(out, "rb") as f:
            return f.read()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    gwtool = sys.argv[1]
    cur, ico, png = icon("gw-1.cur"), icon("gw-8.ico"), icon("pil-png.ico")  # png is of odd length
    assert len(png) % 2 == 1
    two = [cur, ico]
    files = {
        # Seeds: what our writer makes, and the chunks other writers use.
        "gw-one.ani": written_by_gwtool(gwtool, [cur], 10),
        "gw-three.ani": written_by_gwtool(gwtool, [cur, ico, cur], 100),
        "gw-odd-frame.ani": written_by_gwtool(gwtool, [png, cur], 25),
        "seq-rate-info-last.ani": riff([anih(2, 4, 5, 3), table(b"rate", [1, 2, 3, 4]), table(b"seq ", [1, 0, 1, 0]),
                                        fram(two), info(b"Seq", b"Someone")]),
        "no-pad-after-odd-frame.ani": riff([anih(2, 2, 3), fram([png, cur], pad=False)]),
        "unknown-chunks.ani": riff([chunk(b"junk", b"abc"), anih(1, 1, 1), listchunk(b"xtra", []), fram([cur])]),
        # Attacks: each must give a clean error.
        "attack-anih-twice.ani": riff([anih(1, 1, 1), anih(9, 9, 1), fram([cur])]),
        "attack-anih-oversized.ani": riff([anih(1, 1, 1, size=36 + 64) + b"\xff" * 64, fram([cur])]),
        "attack-anih-size-field.ani": riff([anih(1, 1, 1, field=0x7FFFFFFF), fram([cur])]),
        "attack-anih-size-past-end.ani": riff([chunk(b"anih", b"\x24" * 36, size=0xFFFFFFF0), fram([cur])]),
        "attack-more-frames-than-chunks.ani": riff([anih(5, 5, 1), fram(two)]),
        "attack-fewer-frames-than-chunks.ani": riff([anih(1, 1, 1), fram(two)]),
        "attack-steps-without-seq.ani": riff([anih(2, 3, 1), fram(two)]),
        "attack-seq-shorter-than-steps.ani": riff([anih(2, 4, 1, 3), table(b"seq ", [0, 1]), fram(two)]),
        "attack-seq-past-frames.ani": riff([anih(2, 3, 1, 3), table(b"seq ", [0, 7, 1]), fram(two)]),
        "attack-seq-negative.ani": riff([anih(2, 2, 1, 3), table(b"seq ", [0, 0xFFFFFFFF]), fram(two)]),
        "attack-rate-shorter-than-steps.ani": riff([anih(2, 2, 1), table(b"rate", [4]), fram(two)]),
        "attack-zero-rate.ani": riff([anih(2, 2, 0), fram(two)]),
        "attack-zero-rate-entry.ani": riff([anih(2, 2, 5), table(b"rate", [3, 0]), fram(two)]),
        "attack-huge-counts.ani": riff([anih(0xFFFFFFFF, 0xFFFFFFFF, 1, 3), table(b"seq ", [0]), fram(two)]),
        "attack-huge-steps.ani": riff([anih(1, 0x40000000, 1), fram([cur])]),
        "attack-frame-size-past-end.ani": riff([anih(1, 1, 1), listchunk(b"fram", [chunk(b"icon", cur, size=0x7FFFFFFF)])]),
        "attack-list-size-past-end.ani": riff([anih(1, 1, 1), listchunk(b"fram", [chunk(b"icon", cur)], size=0x10000)]),
        "attack-riff-size-past-end.ani": riff([anih(1, 1, 1), fram([cur])], size=0xFFFFFFFF),
        "attack-truncated.ani": riff([anih(2, 2, 1), fram(two)])[:200],
        "attack-many-frames.ani": riff([anih(5000, 5000, 1), fram([b"\0" * 2] * 5000)]),
        "attack-raw-bitmap-frames.ani": riff([anih(1, 1, 1, flags=0), fram([cur])]),
        "attack-no-frames.ani": riff([anih(0, 0, 1), fram([])]),
        "attack-frame-not-a-cursor.ani": riff([anih(1, 1, 1), fram([b"BM" + b"\0" * 60])]),
        "attack-fram-twice.ani": riff([anih(1, 1, 1), fram([cur]), fram([cur])]),
        "attack-missing-anih.ani": riff([fram([cur])]),
        "attack-nested-list-past-end.ani": riff([anih(1, 1, 1), fram([cur]), listchunk(b"INFO", [chunk(b"INAM", b"x", size=0x1000)])]),
    }
    os.makedirs(OUT, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
